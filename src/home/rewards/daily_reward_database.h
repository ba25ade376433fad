#pragma once

#include <vector>

#include "core/catalogue/song_data_model.h"

namespace sonarra {

enum class RewardType { Coin = 0, Song = 1 };

struct RewardItem {
  RewardType type = RewardType::Coin;
  int amount = 0;  // coins
  RECORD_FIELDS(type, amount)
};

struct RewardPack {
  RewardItem reward;
  RECORD_FIELDS(reward)
};

struct DailyRewardSong {
  int SongID = 0;
  int day = 0;  // from 1
  RECORD_FIELDS(SongID, day)
};

// The packs of the seven days, and the songs that suit each kind of player.
struct DailyRewardDatabase {
  static constexpr int kDays = 7;

  // The game's own, with no more packs than days.
  static DailyRewardDatabase Load();

  std::vector<RewardPack> m_packs;
  std::vector<DailyRewardSong> dailyRewardSongsCaseWinLv1;
  std::vector<DailyRewardSong> dailyRewardSongsCaseLoseLv1;
  std::vector<DailyRewardSong> dailyRewardSongsCaseOutGameLv1;
  RECORD_FIELDS(m_packs, dailyRewardSongsCaseWinLv1, dailyRewardSongsCaseLoseLv1, dailyRewardSongsCaseOutGameLv1)

  const std::vector<RewardPack>& AllPacks() const { return m_packs; }
  int totalPack() const { return static_cast<int>(m_packs.size()); }
  // By how the tutorial song went, and whether the player went on from it.
  const std::vector<DailyRewardSong>& GetDataDailyRewardSongs() const;
  // Null when the day has none, or the player owns it.
  SongRef GetDailyRewardSongByDay(int day) const;
};

}  // namespace sonarra
