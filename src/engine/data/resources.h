#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"

namespace engine {

// What the app carries. Nothing is cached here: each call reads the disk.
class Resources {
 public:
  // "Database/Achievement" is the file of that path with the ending ".json", ".csv" or ".txt".
  static std::optional<std::string> LoadText(std::string_view path);
  // "Music/song.ogg" is the file "Music/song.ogg.bytes", or else the file of exactly that path.
  static std::optional<std::string> LoadBytes(std::string_view path);
  // Whether one of the two would find it.
  static bool Exists(std::string_view path);

  // Nothing when the resource is missing or, with a line in the log, does not fit T.
  template <class T>
  static std::optional<T> LoadRecord(std::string_view path) {
    const std::optional<std::string> text = LoadText(path);
    if (!text) return std::nullopt;
    std::optional<T> record = FromJson<T>(*text);
    if (!record) ReportMalformed(path);
    return record;
  }

  // The same for an object that can't be copied: sets the fields that the resource has.
  static void Fill(std::string_view path, const std::vector<Field>& fields) {
    const std::optional<Json> values = LoadRecord<Json>(path);
    if (values && !codec::DecodeFields(*values, fields)) ReportMalformed(path);
  }

  // The whole path of a file such as "Fonts/Bold.otf"; empty when `relative` would lead out of the resources.
  static std::string FilePath(std::string_view relative);
  // The whole path of the file that LoadBytes() reads; empty when there is none.
  static std::string BytesPath(std::string_view path);

 private:
  static void ReportMalformed(std::string_view path);
};

}  // namespace engine
