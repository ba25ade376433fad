#include "engine/data/save_file.h"

#include <map>

#include "engine/app.h"
#include "engine/async/worker.h"
#include "engine/data/resources.h"
#include "engine/ports/crypto.h"
#include "engine/ports/file_system.h"

namespace engine {
namespace {

// Starts every save file, and names the version of its form.
constexpr std::string_view kMagic = "SNR1";

struct StoredSettings {
  std::string Password;
  RECORD_FIELDS(Password)
};

const Crypto& GetCrypto() { return *App::Current().GetPorts().crypto; }

struct Keys : Service {
  const std::string& For(const std::string& password) {
    const auto [entry, isNew] = byPassword.try_emplace(password);
    if (isNew) entry->second = GetCrypto().DeriveKey(password);
    return entry->second;
  }

  const StoredSettings stored =
      Resources::LoadRecord<StoredSettings>("GameSettings/SaveSettings").value_or(StoredSettings{});
  std::map<std::string, std::string> byPassword;
};

Keys& GetKeys() { return App::Current().Get<Keys>(); }

std::string Label(const SaveSettings& settings) { return settings.Key + '\0'; }

// The most a file holding `textBytes` of text can take, sealing included.
std::size_t SealedSize(std::size_t textBytes, const SaveSettings& settings) {
  constexpr std::size_t kSealBytes = 64;  // more than any cipher's nonce and tag
  const std::size_t extra = kMagic.size() + Label(settings).size() + kSealBytes;
  return textBytes > FileSystem::kAnySize - extra ? FileSystem::kAnySize : textBytes + extra;
}

std::optional<std::string> Pack(std::string_view text, const SaveSettings& settings) {
  std::optional<std::string> bytes = GetCrypto().Seal(GetKeys().For(settings.Password), Label(settings).append(text));
  if (bytes) bytes->insert(0, kMagic);
  return bytes;
}

std::optional<std::string> Unpack(const std::optional<std::string>& bytes, const SaveSettings& settings) {
  if (!bytes || !bytes->starts_with(kMagic)) return std::nullopt;
  const std::string_view sealed = std::string_view(*bytes).substr(kMagic.size());
  const std::optional<std::string> plain = GetCrypto().Open(GetKeys().For(settings.Password), sealed);
  const std::string label = Label(settings);
  if (!plain || !plain->starts_with(label)) return std::nullopt;
  return plain->substr(label.size());
}

}  // namespace

SaveSettings SaveSettings::Default() { return {.Password = GetKeys().stored.Password}; }

std::optional<std::string> SaveFile::Load(std::string_view name, const SaveSettings& settings, std::size_t maxBytes) {
  return Unpack(Files::Read(name, SealedSize(maxBytes, settings)), settings);
}

std::optional<std::string> SaveFile::LoadFromResources(std::string_view name, const SaveSettings& settings) {
  return Unpack(Resources::LoadBytes(name), settings);
}

bool SaveFile::Save(std::string_view name, std::string_view text, const SaveSettings& settings) {
  const std::optional<std::string> bytes = Pack(text, settings);
  return bytes && Files::Write(name, *bytes);
}

void SaveFile::SaveInBackground(std::string_view name, std::string_view text, const SaveSettings& settings,
                                Files::Done done) {
  if (std::optional<std::string> bytes = Pack(text, settings)) {
    Files::WriteInBackground(name, std::move(*bytes), std::move(done));
  } else if (done) {
    Worker::Run(
        Worker::Lane::Disk, [] {}, [done = std::move(done)] { done(false); });
  }
}

}  // namespace engine
