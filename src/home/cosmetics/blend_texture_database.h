#pragma once

#include <string>
#include <vector>

#include "engine/data/record.h"
#include "engine/render/sprite.h"

namespace sonarra {

// A skin of the home screen.
struct ThemeBlendModel {
  int id = 0;
  std::string name;
  engine::Sprite coinBar;
  engine::Sprite longNavDetail;
  engine::Sprite shortNavDetail;
  engine::Color tabColor;
  engine::Sprite btnPlay;
  engine::Sprite btnAdsPlay;
  RECORD_FIELDS(id, name, coinBar, longNavDetail, shortNavDetail, tabColor, btnPlay, btnAdsPlay)
};

struct BlendTextureDatabase {
  static constexpr char RESOURCE_PATH[] = "Database/BlendTextures";

  // Empty while its resource can't be read.
  static const BlendTextureDatabase& Instance();

  // Null for an unknown id.
  const ThemeBlendModel* GetTheme(int id) const;
  const ThemeBlendModel* GetCurrentTheme() const { return GetTheme(0); }

  std::vector<ThemeBlendModel> themes;
  RECORD_FIELDS(themes)
};

}  // namespace sonarra
