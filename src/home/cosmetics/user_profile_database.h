#pragma once

#include <string_view>
#include <vector>

#include "engine/data/record.h"
#include "engine/render/sprite.h"

namespace sonarra {

enum class UserProfilePrice { Free = 0, Ads = 1, EventSeason = 3, EventXMas = 4 };

// An avatar or a frame.
struct UserProfileItem {
  bool IsFree() const { return Price == UserProfilePrice::Free; }

  int ID = 0;
  engine::Sprite TextureActive;
  engine::Sprite TextureLocked;
  UserProfilePrice Price = UserProfilePrice::Free;
  RECORD_FIELDS(ID, TextureActive, TextureLocked, Price)
};

struct UserProfileDatabase {
  static constexpr char FLAG_NAME_FORMAT[] = "flag_";

  // Empty while its resource can't be read.
  static const UserProfileDatabase& Instance();

  // Other players may have what this device doesn't know: that gives the list's first entry.
  const UserProfileItem& GetAvatar(int id) const;
  const UserProfileItem& GetFrame(int id) const;
  engine::Sprite GetFlag(std::string_view countryCode) const;

  std::vector<UserProfileItem> ListAvatar;
  std::vector<UserProfileItem> ListFrame;
  std::vector<engine::Sprite> ListFlag;
  RECORD_FIELDS(ListAvatar, ListFrame, ListFlag)
};

}  // namespace sonarra
