#include "home/songs/ui_song_texture_store.h"

#include "core/config/game_data_file_path.h"
#include "engine/data/text.h"

namespace sonarra {

using engine::Sprite;

UISongTextureStore& UISongTextureStore::AddTo(engine::Node& node) {
  std::vector<Sprite> custom;
  for (const Sprite cover : Sprite::LoadAll(GameDataFilePath::TEXTURES_SONG_COVER_CUSTOM)) {
    const int id = engine::text::ParseInt(engine::text::Split(cover.Name(), '_').front()).value_or(0);
    if (id >= std::ssize(custom)) custom.resize(id + 1);
    if (id > 0) custom[id] = cover;
  }
  return node.Add<UISongTextureStore>(Sprite::LoadAll(GameDataFilePath::TEXTURES_SONG_COVER_NORMAL), std::move(custom));
}

Sprite UISongTextureStore::GetSprite(const SongRef& songData, int index, bool canCustom) const {
  const int id = songData ? songData->BackgroundID : 0;
  if (canCustom && id > 0 && id < std::ssize(m_listSpriteCustom) && m_listSpriteCustom[id])
    return m_listSpriteCustom[id];
  return m_countListSprite == 0 ? Sprite() : m_listSprite[static_cast<unsigned>(index) % m_countListSprite];
}

}  // namespace sonarra
