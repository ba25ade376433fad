#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/list_song_album.h"
#include "engine/render/sprite.h"

// What there is to own; the profile says what is owned. A lookup by an unknown id gives the first entry, so that
// another player's newer avatar still shows as something. A missing asset is an empty catalogue, and is tried again.
namespace sonarra {

enum class UserProfilePrice { Free = 0, Ads = 1, EventSeason = 3, EventXMas = 4 };

struct UserProfileItem {
  int ID = 0;
  engine::Sprite TextureActive;
  engine::Sprite TextureLocked;
  UserProfilePrice Price = UserProfilePrice::Free;
  RECORD_FIELDS(ID, TextureActive, TextureLocked, Price)

  bool IsFree() const { return Price == UserProfilePrice::Free; }
};

struct UserProfileDatabase {
  static constexpr char FLAG_NAME_FORMAT[] = "flag_";
  static const UserProfileDatabase& Instance();

  std::vector<UserProfileItem> ListAvatar;
  std::vector<UserProfileItem> ListFrame;
  std::vector<engine::Sprite> ListFlag;
  RECORD_FIELDS(ListAvatar, ListFrame, ListFlag)

  const UserProfileItem& GetAvatar(int id) const;
  const UserProfileItem& GetFrame(int id) const;
  engine::Sprite GetFlag(std::string_view countryCode) const;
};

struct ThemesInGameConfig {
  int ID = 0;
  std::string Name;
  engine::Sprite Icon;
  Tonkara::ItemPrice Price;
  RECORD_FIELDS(ID, Name, Icon, Price)

  bool IsFree() const { return Price.Type == Tonkara::PriceType::Free; }
};

struct ThemesInGameDatabase {
  static constexpr char PATH_DATA[] = "Style_Kelvane_";
  static constexpr char TEXTURE_PREVIEW_PATH[] = "Textures/ThemesIngamePreview/preview_themes_";
  static const ThemesInGameDatabase& Instance();

  std::vector<ThemesInGameConfig> ListThemes;
  RECORD_FIELDS(ListThemes)

  const ThemesInGameConfig& GetThemes(int id) const;
  static std::string GetThemesDataPath(int id) { return PATH_DATA + std::to_string(id); }
  static std::string GetThemesPreviewPath(int id) { return TEXTURE_PREVIEW_PATH + std::to_string(id); }
  static std::string GetCurrentHomeCatSkin() { return {}; }
};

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
  static const BlendTextureDatabase& Instance();

  std::vector<ThemeBlendModel> themes;
  RECORD_FIELDS(themes)

  // Null for an unknown id.
  const ThemeBlendModel* GetTheme(int id) const;
  const ThemeBlendModel* GetCurrentTheme() const { return GetTheme(0); }
};

}  // namespace sonarra
