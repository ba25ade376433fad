/*
 * Wraps one text as an encrypted file and takes it apart again. The bytes on disk are kMagic, then
 * the sealed form of a label and the text, where the label comes from the settings' key. The
 * static loads and saves build a Sealer through SealerFor(), which gathers the ports, the derived
 * key and the label once, so that its own methods need no App. Files and Resources only carry the
 * finished bytes.
 */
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

// Derives the key of a password on its first use and keeps it for later ones. The map has no lock,
// so a worker takes a Sealer, which holds its own copy of the key.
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

// The zero byte marks where the key ends. Without it, a file under "MyData2" would open under
// "MyData" with a stray "2" before its text.
std::string Label(const SaveSettings& settings) { return settings.Key + '\0'; }

// The most a file holding `textBytes` of text can take, sealing included.
std::size_t SealedSize(std::size_t textBytes, const SaveSettings& settings) {
  constexpr std::size_t kSealBytes = 64;  // more than any cipher's nonce and tag
  const std::size_t extra = kMagic.size() + Label(settings).size() + kSealBytes;
  // With the default key the extra is 4 + 7 + 64 = 75 bytes. Subtracting it from the limit, rather
  // than adding it to textBytes, keeps a huge maximum from wrapping round to a small one.
  return textBytes > FileSystem::kAnySize - extra ? FileSystem::kAnySize : textBytes + extra;
}

std::optional<std::string> Pack(std::string_view text, const SaveSettings& settings) {
  return SaveFile::SealerFor(settings).Seal(text);
}

std::optional<std::string> Unpack(const std::optional<std::string>& bytes, const SaveSettings& settings,
                                  std::string* error = nullptr) {
  return SaveFile::SealerFor(settings).Open(bytes, error);
}

}  // namespace

SaveFile::Sealer SaveFile::SealerFor(const SaveSettings& settings) {
  Sealer sealer;
  sealer.m_crypto = &GetCrypto();
  sealer.m_files = App::Current().GetPorts().files;
  sealer.m_key = GetKeys().For(settings.Password);
  sealer.m_label = Label(settings);
  sealer.m_extraBytes = SealedSize(0, settings);
  return sealer;
}

std::optional<std::string> SaveFile::Sealer::Seal(std::string_view text) const {
  std::optional<std::string> bytes = m_crypto->Seal(m_key, std::string(m_label).append(text));
  // The magic goes on after sealing and stays readable, so Open() can turn away a foreign file
  // before it decrypts.
  if (bytes) bytes->insert(0, kMagic);
  return bytes;
}

std::optional<std::string> SaveFile::Sealer::Open(const std::optional<std::string>& bytes, std::string* error) const {
  const auto fail = [error](std::string_view why) -> std::optional<std::string> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (!bytes) return fail("can't be read, or is too large");
  if (!bytes->starts_with(kMagic)) return fail("is not a save file");
  std::optional<std::string> plain = m_crypto->Open(m_key, std::string_view(*bytes).substr(kMagic.size()));
  if (!plain) return fail("is damaged, or sealed with another password");
  // The last byte of the label is its zero, left out of the message.
  if (!plain->starts_with(m_label)) return fail("holds no text under the key " + m_label.substr(0, m_label.size() - 1));
  plain->erase(0, m_label.size());
  return plain;
}

std::optional<std::string> SaveFile::Sealer::Load(const std::string& path, std::size_t maxBytes) const {
  const std::size_t limit =
      maxBytes > FileSystem::kAnySize - m_extraBytes ? FileSystem::kAnySize : maxBytes + m_extraBytes;
  return Open(m_files->Read(path, limit));
}

SaveSettings SaveSettings::Default() { return {.Password = GetKeys().stored.Password}; }

std::optional<std::string> SaveFile::Load(std::string_view name, const SaveSettings& settings, std::size_t maxBytes) {
  return Unpack(Files::Read(name, SealedSize(maxBytes, settings)), settings);
}

std::optional<std::string> SaveFile::Load(std::string_view name, const SaveSettings& settings, std::size_t maxBytes,
                                          std::string& error) {
  // A failed read alone can't tell a missing file from an unreadable one, so this asks first.
  if (!Files::Exists(name)) {
    error = std::string(name) + " is missing";
    return std::nullopt;
  }
  std::optional<std::string> text = Unpack(Files::Read(name, SealedSize(maxBytes, settings)), settings, &error);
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
  // Sealing happens here, before the return, so text and settings need not outlive the call.
  if (std::optional<std::string> bytes = Pack(text, settings)) {
    Files::WriteInBackground(name, std::move(*bytes), std::move(done));
  } else if (done) {
    // With nothing to write, an empty job on the disk lane brings done(false).
    Worker::Run(
        Worker::Lane::Disk, [] {}, [done = std::move(done)] { done(false); });
  }
}

}  // namespace engine
