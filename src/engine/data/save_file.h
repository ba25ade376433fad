#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/files.h"

namespace engine {

class Crypto;
class FileSystem;

struct SaveSettings {
  std::string Password;
  // The name under which a file holds its text.
  std::string Key = "MyData";

  // With the password of the resource "GameSettings/SaveSettings".
  static SaveSettings Default();
};

// One text in one encrypted file of the data folder. Names, order and safety are those of Files: a load sees an earlier
// background save, and a failed save leaves the old file whole.
class SaveFile {
 public:
  static bool Exists(std::string_view name) { return Files::Exists(name); }
  static bool Delete(std::string_view name) { return Files::Delete(name); }

  // Nothing when the file is missing, damaged, not written with these settings, or holds more than `maxBytes` of text.
  static std::optional<std::string> Load(std::string_view name, const SaveSettings& settings, std::size_t maxBytes);
  // The same, and `error` then says which of these it was, naming the file.
  static std::optional<std::string> Load(std::string_view name, const SaveSettings& settings, std::size_t maxBytes,
                                         std::string& error);
  // The same for a file that the app carries, such as "Music/song.json".
  static std::optional<std::string> LoadFromResources(std::string_view name, const SaveSettings& settings);

  static bool Save(std::string_view name, std::string_view text, const SaveSettings& settings);
  static void SaveInBackground(std::string_view name, std::string_view text, const SaveSettings& settings,
                               Files::Done done = {});

  // Seals and opens save files on any thread, for a worker's job: it is made on the main thread and taken along.
  class Sealer {
   public:
    std::optional<std::string> Seal(std::string_view text) const;
    // Nothing when the bytes are missing or not sealed with these settings; `error`, when given, then says why.
    std::optional<std::string> Open(const std::optional<std::string>& bytes, std::string* error = nullptr) const;
    // The text of the file at the whole path `path`, as Load() gives it.
    std::optional<std::string> Load(const std::string& path, std::size_t maxBytes) const;

   private:
    friend class SaveFile;

    const Crypto* m_crypto = nullptr;
    const FileSystem* m_files = nullptr;
    std::string m_key;
    std::string m_label;
    std::size_t m_extraBytes = 0;
  };
  static Sealer SealerFor(const SaveSettings& settings);
};

}  // namespace engine
