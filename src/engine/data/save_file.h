#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/files.h"

namespace engine {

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
  // The same for a file that the app carries, such as "Music/song.json".
  static std::optional<std::string> LoadFromResources(std::string_view name, const SaveSettings& settings);

  static bool Save(std::string_view name, std::string_view text, const SaveSettings& settings);
  static void SaveInBackground(std::string_view name, std::string_view text, const SaveSettings& settings,
                               Files::Done done = {});
};

}  // namespace engine
