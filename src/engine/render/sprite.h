#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

struct SpriteEntry;

// Names a picture of the resources. Cheap to copy and valid as long as the App; a default one is none.
// The pixels are read when it is first drawn or preloaded.
class Sprite {
 public:
  Sprite() = default;

  // None when there is no such picture.
  static Sprite Find(std::string_view path);
  // For a picture that the game can't do without: a missing one is reported as a fault.
  static Sprite Load(std::string_view path);
  // Everything in a folder, by path.
  static std::vector<Sprite> LoadAll(std::string_view folder);
  // A picture that is not of the resources, under a name of the caller's choice; none when the file is no picture.
  static Sprite FromFile(const std::string& file, float pixelsPerWorldUnit = 100);
  // Frees the pixels of all that the next frame doesn't draw. They come back when they are needed.
  static void UnloadUnused();

  explicit operator bool() const { return m_entry != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& Path() const;
  // The last piece of the path.
  std::string Name() const;
  // In canvas units.
  Vec2 Size() const;
  // Starts reading the pixels in the background, and tells whether they are there.
  bool Preload() const;

  // In a record it is its path.
  std::string ToText() const { return Path(); }
  static std::optional<Sprite> FromText(std::string_view path) { return path.empty() ? Sprite() : Load(path); }

  const SpriteEntry& Entry() const { return *m_entry; }

 private:
  explicit Sprite(const SpriteEntry* entry) : m_entry(entry) {}

  const SpriteEntry* m_entry = nullptr;
};

}  // namespace engine
