#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The device's storage. Paths are whole paths, and any thread may call.
class FileSystem {
 public:
  static constexpr std::size_t kAnySize = std::numeric_limits<std::size_t>::max();

  virtual ~FileSystem() = default;

  // The folder that is private to this copy of the game, and the read-only one that the app carries.
  virtual const std::string& DataFolder() const = 0;
  virtual const std::string& ResourceFolder() const = 0;

  // Whether anything is in the file's place. What is there and is no plain file (a folder, a fifo) reads as damaged.
  virtual bool Exists(const std::string& path) const = 0;
  // Nothing for a file larger than `maxBytes`, which is not read at all, or for anything but a plain file. Never waits.
  virtual std::optional<std::string> Read(const std::string& path, std::size_t maxBytes) const = 0;
  // The files in a folder and below it, relative to it and sorted.
  virtual std::vector<std::string> List(const std::string& folder) const = 0;

  // All or nothing: after a failure or a crash the file is as it was. Missing folders are created. Whatever is in the
  // file's place and is no plain file is replaced; a folder is set aside as "<path>.damaged". Neither ever waits.
  virtual bool Write(const std::string& path, std::string_view bytes) = 0;
  virtual bool Append(const std::string& path, std::string_view bytes) = 0;
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  // True when the file is gone afterwards; a folder in its place is set aside as Write() does.
  virtual bool Remove(const std::string& path) = 0;
  virtual bool CreateFolder(const std::string& path) = 0;
};

}  // namespace engine
