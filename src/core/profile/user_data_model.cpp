/*
 * Gives a profile its starting avatar and frame, and keeps small sums and lists over its saved
 * data.
 */
#include "core/profile/user_data_model.h"

#include "core/config/list_extension.h"
#include "engine/random.h"
#include "home/cosmetics/cosmetic_catalogues.h"

namespace sonarra {
namespace {

// Fills only what is missing, so existing unlocks and a valid choice stay. An id of 0 or less
// means that nothing is chosen. If the catalogue has no free item, the choice stays unset.
void GiveDefaults(const std::vector<UserProfileItem>& catalogue, std::vector<int>& unlocked, int& chosen) {
  if (unlocked.empty()) {
    for (const UserProfileItem& item : catalogue) {
      if (item.IsFree()) unlocked.push_back(item.ID);
    }
  }
  if (chosen <= 0 && !unlocked.empty()) chosen = engine::Random::Pick(unlocked);
}

}  // namespace

void UserDataModel::CreateDefaultNewData() {
  ListMusicData.clear();
  ListThemeUnlocked.clear();
  CreateDefaultAvatarAndFrameData();
}

void UserDataModel::CreateDefaultAvatarAndFrameData() {
  GiveDefaults(UserProfileDatabase::Instance().ListAvatar, AvatarUnlocked, AvatarID);
  GiveDefaults(UserProfileDatabase::Instance().ListFrame, FrameUnlocked, FrameID);
}

// Repeated wins on one song are listed once, so AmountOfSongWins counts different songs.
void UserDataModel::AddNewSongWin(int songID) { AddOnce(songWins, songID); }

int UserDataModel::GetTotalStar() const {
  int total = 0;
  for (const SongScoreDataModel& entry : ListHighScore) total += entry.Star;
  return total;
}

}  // namespace sonarra
