#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The files of the data folder, by relative names such as "Music/song.ogg". Every operation fails for a name that is
// not safe. Operations on one file take effect in the order of the calls, also those done in the background.
class Files {
 public:
  // Runs on the main thread, between frames. Wrap it in engine::Bind() when it uses a component.
  using Done = std::function<void(bool succeeded)>;

  // False for a name that could lead out of the folder: empty, absolute, or with "..", a backslash or a control code.
  static bool IsSafeName(std::string_view name);
  static std::string Folder();
  // Empty for a name that is not safe.
  static std::string FullPath(std::string_view name);

  static bool Exists(std::string_view name);
  // Nothing for a file larger than `maxBytes`: one that large is damaged, and is not read.
  static std::optional<std::string> Read(std::string_view name, std::size_t maxBytes);
  static std::vector<std::string> List(std::string_view folder);

  // All or nothing: after a failure or a crash the file is as it was. Missing folders are created.
  static bool Write(std::string_view name, std::string_view bytes);
  static void WriteInBackground(std::string_view name, std::string bytes, Done done = {});
  static bool Append(std::string_view name, std::string_view bytes);
  static void AppendInBackground(std::string_view name, std::string bytes, Done done = {});
  static bool Rename(std::string_view from, std::string_view to);
  // True when the file is gone afterwards.
  static bool Delete(std::string_view name);
  static bool CreateFolder(std::string_view name);
};

}  // namespace engine
