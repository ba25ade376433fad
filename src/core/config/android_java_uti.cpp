/*
 * Passes the game's questions about the Android system and media files to the device port, turning
 * missing answers into an exception or empty text.
 */
#include "core/config/android_java_uti.h"

#include <stdexcept>

#include "engine/data/text.h"
#include "engine/device.h"

namespace sonarra {
namespace {

// These are key numbers of Android's MediaMetadataRetriever, so they can't be renumbered.
constexpr int kMetadataArtist = 2;
constexpr int kMetadataDuration = 9;

}  // namespace

int AndroidJavaUti::GetSDKInt() { return engine::GetDevice().AndroidSdkLevel(); }

std::string AndroidJavaUti::CurrentPkgName() { return engine::GetDevice().PackageName(); }

std::int64_t AndroidJavaUti::DurationSong(const std::string& sourcePath) {
  const auto text = engine::GetDevice().MediaMetadata(sourcePath, kMetadataDuration);
  // The test is on the optional, not the number, so a duration of 0 is returned.
  if (const auto duration = engine::text::ParseInt64(text.value_or(""))) return *duration;
  throw std::runtime_error("No duration is known for " + sourcePath);
}

// A missing artist gives empty text instead of an exception.
std::string AndroidJavaUti::GetAuthor(const std::string& sourcePath) {
  return engine::GetDevice().MediaMetadata(sourcePath, kMetadataArtist).value_or("");
}

std::string AndroidJavaUti::GetNetworkCountryISO() {
  if (const auto country = engine::GetDevice().NetworkCountry()) return *country;
  throw std::runtime_error("The telephony service can't be reached");
}

}  // namespace sonarra
