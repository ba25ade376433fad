#include "engine/data/save_file.h"

#include <map>

#include "engine/app.h"
#include "engine/async/worker.h"
#include "engine/data/resources.h"
#include "engine/ports/crypto.h"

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

std::optional<std::string> Pack(std::string_view text, const SaveSettings& settings) {
  std::optional<std::string> bytes = GetCrypto().Seal(GetKeys().For(settings.Password), Label(settings).append(text));
  if (bytes) bytes->insert(0, kMagic);
  return bytes;
}

// Gives the reason for nothing, when asked for one.
std::optional<std::string> Unpack(const std::optional<std::string>& bytes, const SaveSettings& settings,
                                  std::string* error = nullptr) {
  const auto fail = [error](std::string_view why) -> std::optional<std::string> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (!bytes) return fail("can't be read");
  if (!bytes->starts_with(kMagic)) return fail("is not a save file");
  const std::string_view sealed = std::string_view(*bytes).substr(kMagic.size());
  const std::optional<std::string> plain = GetCrypto().Open(GetKeys().For(settings.Password), sealed);
  if (!plain) return fail("is damaged, or sealed with another password");
  const std::string label = Label(settings);
  if (!plain->starts_with(label)) return fail("holds no text under the key " + settings.Key);
  return plain->substr(label.size());
}

}  // namespace

SaveSettings SaveSettings::Default() { return {.Password = GetKeys().stored.Password}; }

std::optional<std::string> SaveFile::Load(std::string_view name, const SaveSettings& settings) {
  return Unpack(Files::Read(name), settings);
}

std::optional<std::string> SaveFile::Load(std::string_view name, const SaveSettings& settings, std::string& error) {
  if (!Files::Exists(name)) {
    error = std::string(name) + " is missing";
    return std::nullopt;
  }
  std::optional<std::string> text = Unpack(Files::Read(name), settings, &error);
  if (!text) error = std::string(name) + " " + error;
  return text;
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
