/*
 * Loads the packs and song lists of the daily reward, and picks a day's song from the list that
 * fits the player's profile.
 */
#include "home/rewards/daily_reward_database.h"

#include "core/catalogue/game_manager.h"
#include "core/config/list_extension.h"
#include "core/profile/profile_manager.h"
#include "engine/data/resources.h"

namespace sonarra {

DailyRewardDatabase DailyRewardDatabase::Load() {
  // Without a record the database has zero packs, and IsDailyRewardReady then answers false.
  auto data =
      engine::Resources::LoadRecord<DailyRewardDatabase>("Database/DailyRewardData").value_or(DailyRewardDatabase{});
  // The popup has kDays cells and songs and indexes both by pack, so further packs would run past
  // their ends.
  if (data.totalPack() > kDays) data.m_packs.resize(kDays);
  return data;
}

const std::vector<DailyRewardSong>& DailyRewardDatabase::GetDataDailyRewardSongs() const {
  const ProfileManager& profile = ProfileManager::Instance();
  if (!profile.IsKeepPlayingAffterCompleteTutorial()) return dailyRewardSongsCaseOutGameLv1;
  return profile.GetSegmentDailyLogin() == eSegmentDailyLogin::Lose1 ? dailyRewardSongsCaseLoseLv1
                                                                     : dailyRewardSongsCaseWinLv1;
}

SongRef DailyRewardDatabase::GetDailyRewardSongByDay(int day) const {
  const DailyRewardSong* entry = FindBy(GetDataDailyRewardSongs(), day, &DailyRewardSong::day);
  const SongRef song = entry ? GameManager::Instance().GetSongData(entry->SongID) : nullptr;
  // A day without a song gives null whichever way IsOwnSong answers.
  return ProfileManager::Instance().IsOwnSong(song) ? nullptr : song;
}

}  // namespace sonarra
