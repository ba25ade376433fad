#pragma once

#include <vector>

#include "core/catalogue/song_data_model.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace sonarra {

// A screen's own set of covers.
class UISongTextureStore : public engine::Component {
 public:
  // With the game's covers.
  static UISongTextureStore& AddTo(engine::Node& node);

  // `custom` is indexed by background id.
  UISongTextureStore(std::vector<engine::Sprite> defaults, std::vector<engine::Sprite> custom)
      : m_listSprite(std::move(defaults)), m_listSpriteCustom(std::move(custom)) {}

  engine::Sprite GetSprite(const SongRef& songData, int index, bool canCustom) const;

 private:
  std::vector<engine::Sprite> m_listSprite;
  std::vector<engine::Sprite> m_listSpriteCustom;
  std::size_t m_countListSprite = m_listSprite.size();
};

}  // namespace sonarra
