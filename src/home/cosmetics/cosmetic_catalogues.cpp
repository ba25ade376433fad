/*
 * Loads the catalogues of cosmetics and looks up entries in them. Each Instance goes through
 * Loaded, which reads the resource on first use and keeps it. Avatars, frames, flags and in-game
 * themes are found through FindOrFirst, which gives some entry for any key, while a home screen
 * theme may come back as null.
 */
#include "home/cosmetics/cosmetic_catalogues.h"

#include "core/config/game_data_file_path.h"
#include "engine/app.h"
#include "engine/data/resources.h"
#include "engine/data/text.h"

namespace sonarra {
namespace {

// Each Database type gets its own pair of statics. While loading fails, callers get the shared
// empty object and the next call tries again, so a reference taken then stays empty; ask Instance
// again instead of holding on to it.
template <class Database>
const Database& Loaded(std::string_view path) {
  static const Database kEmpty;
  static engine::AppLocal<std::optional<Database>> asset;
  if (!*asset) asset = engine::Resources::LoadRecord<Database>(path);
  return *asset ? **asset : kEmpty;
}

// With ids 1, 2 and 3, a search for 9 gives the entry with id 1, and an empty list gives a
// default-made blank. The result refers into the vector or to the static blank, so it must not
// outlive a change to the vector. Of entries with equal keys, the first one wins.
template <class Item, class Key, class Projection>
const Item& FindOrFirst(const std::vector<Item>& items, const Key& key, Projection keyOf) {
  static const Item kBlank;
  const auto found = std::ranges::find(items, key, keyOf);
  return found != items.end() ? *found : items.empty() ? kBlank : items.front();
}

}  // namespace

const UserProfileDatabase& UserProfileDatabase::Instance() {
  return Loaded<UserProfileDatabase>(GameDataFilePath::USER_PROFILE_DATABASE);
}

const UserProfileItem& UserProfileDatabase::GetAvatar(int id) const {
  return FindOrFirst(ListAvatar, id, &UserProfileItem::ID);
}

const UserProfileItem& UserProfileDatabase::GetFrame(int id) const {
  return FindOrFirst(ListFrame, id, &UserProfileItem::ID);
}

engine::Sprite UserProfileDatabase::GetFlag(std::string_view countryCode) const {
  // Flags are found by sprite name, in lower case: "FR" looks for "flag_fr".
  return FindOrFirst(ListFlag, FLAG_NAME_FORMAT + engine::text::ToLower(countryCode), &engine::Sprite::Name);
}

const ThemesInGameDatabase& ThemesInGameDatabase::Instance() {
  return Loaded<ThemesInGameDatabase>(GameDataFilePath::THEME_IN_GAME_DATABASE);
}

const ThemesInGameConfig& ThemesInGameDatabase::GetThemes(int id) const {
  return FindOrFirst(ListThemes, id, &ThemesInGameConfig::ID);
}

const BlendTextureDatabase& BlendTextureDatabase::Instance() { return Loaded<BlendTextureDatabase>(RESOURCE_PATH); }

// Has no first entry to fall back on, so callers must check for null. The pointer leads into
// themes and is good only while that vector is unchanged.
const ThemeBlendModel* BlendTextureDatabase::GetTheme(int id) const {
  const auto found = std::ranges::find(themes, id, &ThemeBlendModel::id);
  return found == themes.end() ? nullptr : &*found;
}

}  // namespace sonarra
