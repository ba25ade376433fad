/*
 * Finds sprites in the sorted index of SpriteSheets and hands them out as plain pointers to its
 * entries, which a map keeps in place as others are added.
 */
#include "engine/render/sprite.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_sheets.h"

namespace engine {

Sprite Sprite::Find(std::string_view path) {
  const auto& entries = SpriteSheets::Get().Entries();
  const auto found = entries.find(path);
  return found == entries.end() ? Sprite() : Sprite(&found->second);
}

Sprite Sprite::Load(std::string_view path) {
  const Sprite sprite = Find(path);
  if (!sprite) App::Current().ReportFault("There is no sprite " + std::string(path));
  return sprite;
}

std::vector<Sprite> Sprite::LoadAll(std::string_view folder) {
  const std::string prefix = std::string(folder) + (folder.ends_with('/') ? "" : "/");
  const auto& entries = SpriteSheets::Get().Entries();
  std::vector<Sprite> sprites;
  // Paths with the same prefix are neighbours in the sorted map, so the walk ends at the first
  // that differs. The added slash keeps "ui" from matching "uikit/a".
  for (auto it = entries.lower_bound(prefix); it != entries.end() && it->first.starts_with(prefix); ++it) {
    sprites.push_back(Sprite(&it->second));
  }
  return sprites;
}

Sprite Sprite::FromFile(const std::string& file, float pixelsPerWorldUnit) {
  return Sprite(SpriteSheets::Get().AddFile(file, kCanvasUnitsPerWorldUnit / pixelsPerWorldUnit));
}

void Sprite::UnloadUnused() { SpriteSheets::Get().RequestUnload(); }

const std::string& Sprite::Path() const {
  static const std::string kNone;
  return m_entry ? m_entry->Path : kNone;
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
std::string Sprite::Name() const { return Path().substr(Path().rfind('/') + 1); }

Vec2 Sprite::Size() const { return m_entry ? Vec2(m_entry->Width, m_entry->Height) * m_entry->Scale : Vec2(0, 0); }

// No sprite counts as ready, so a caller that waits for true isn't held up by one.
bool Sprite::Preload() const { return !m_entry || SpriteSheets::Get().Preload(m_entry->Page); }

}  // namespace engine
