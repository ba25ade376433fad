/*
 * Answers the engine's questions about its device from SDL, the environment and the start options.
 * The constructor does what has to happen once: it loads or creates the identifier, and turns the
 * locale into a language and a country. Screen values are asked of the display at each call
 * instead of being kept.
 */
#include "platform/desktop_device.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/data/digest.h"
#include "engine/data/text.h"
#include "engine/ports/file_system.h"
#include "platform/sdl_display.h"
#include "platform/startup_error.h"

namespace platform {
namespace {

constexpr std::size_t kIdentifierLength = 36;
constexpr std::size_t kMaxIdentifierFileBytes = 4096;
// The window stands for a phone's screen, so that what is sized in inches keeps its share of it.
constexpr engine::Vec2 kPhonePixels{1080, 1920};
constexpr float kPhoneDpi = 420;

std::string LoadIdentifier(engine::FileSystem& files, const engine::Crypto& crypto) {
  const std::string path = files.DataFolder() + "/device_id";
  // A missing or oversized file counts as empty text, which fails the length check below and so
  // leads to a new identifier.
  std::string identifier(engine::text::Trim(files.Read(path, kMaxIdentifierFileBytes).value_or("")));
  if (identifier.size() == kIdentifierLength &&
      identifier.find_first_not_of("0123456789abcdef-") == std::string::npos) {
    return identifier;
  }
  identifier = engine::NewGuid(crypto);
  if (!files.Write(path, identifier)) throw StartupError("the data folder " + files.DataFolder() + " can't be written");
  return identifier;
}

// As in "pt_BR.UTF-8".
std::string LocaleName() {
  // LC_ALL overrides the others and LANG comes last, as POSIX orders them. A variable set to
  // nothing counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return "C";
}

}  // namespace

DesktopDevice::DesktopDevice(Options options, const SdlDisplay& display, engine::FileSystem& files,
                             const engine::Crypto& crypto)
    : m_options(std::move(options)), m_display(display), m_identifier(LoadIdentifier(files, crypto)) {
  const std::string locale = LocaleName();
  // pt_BR.UTF-8 is cut to pt_BR and split into pt and BR, and the country is kept as br.
  const std::vector<std::string> codes = engine::text::Split(locale.substr(0, locale.find_first_of(".@")), '_');
  const std::string country = codes.size() > 1 && codes[1].size() == 2 ? codes[1] : "";
  m_language = engine::LanguageFromCodes(codes[0] == "C" || codes[0] == "POSIX" ? "en" : codes[0], country);
  m_country = engine::text::ToLower(country);
}

float DesktopDevice::Dpi() const {
  // A window of 540 by 960 gives 0.5 on both axes, so 210 dpi. One of 1920 by 1080 gives 1.78 and
  // 0.5625, and the smaller makes it 236.25.
  const engine::Vec2 scale = engine::Vec2(m_display.Size()) / kPhonePixels;
  return kPhoneDpi * std::min(scale.x, scale.y);
}

int DesktopDevice::RefreshRate() const { return m_display.RefreshRate(); }

void DesktopDevice::KeepAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

bool DesktopDevice::OpenLink(const std::string& url) {
  // Links may come from a server, and the desktop's opener would as readily run a local file.
  const bool isSafe = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
  return isSafe && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace platform
