#pragma once

#include <string>
#include <vector>

#include "core/catalogue/list_song_album.h"
#include "engine/data/record.h"
#include "engine/render/sprite.h"

namespace sonarra {

struct ThemesInGameConfig {
  bool IsFree() const { return Price.Type == Tonkara::PriceType::Free; }

  int ID = 0;
  engine::Sprite Icon;
  Tonkara::ItemPrice Price;
  RECORD_FIELDS(ID, Icon, Price)
};

// The tile themes, in shop order.
struct ThemesInGameDatabase {
  static constexpr char PATH_DATA[] = "Style_Kelvane_";
  static constexpr char TEXTURE_PREVIEW_PATH[] = "Textures/ThemesIngamePreview/preview_themes_";

  // Empty while its resource can't be read.
  static const ThemesInGameDatabase& Instance();

  // An unknown id gives the first theme.
  const ThemesInGameConfig& GetThemes(int id) const;
  static std::string GetThemesDataPath(int id) { return PATH_DATA + std::to_string(id); }
  static std::string GetThemesPreviewPath(int id) { return TEXTURE_PREVIEW_PATH + std::to_string(id); }
  // The home character wears its default skin with every theme.
  static std::string GetCurrentHomeCatSkin() { return {}; }

  std::vector<ThemesInGameConfig> ListThemes;
  RECORD_FIELDS(ListThemes)
};

}  // namespace sonarra
