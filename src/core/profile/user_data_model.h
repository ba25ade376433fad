/*
 * Defines the records of the saved profile, with UserDataModel at the root and small per-song and
 * per-album records in its lists. ProfileManager changes the fields directly and then saves.
 * Several fields are running totals of data that is also held in the lists, so they have to be
 * updated together.
 */
#pragma once

#include <string>
#include <vector>

#include "battle/battle_mode.h"
#include "engine/data/record.h"

namespace sonarra {

// Part of the saved profile, so existing values must keep their meaning.
enum class eSegmentDailyLogin { None = 0, Win1 = 1, Lose1 = 2 };
enum class Rarity { Common = 0, Rare = 1, Epic = 2 };

// The best result on one song. It has crowns only once it has three stars.
struct MuiscSongDataModel {
  int SongID = 0;
  int HighScore = 0;
  // From 0 to 3, as Music_TakeStar caps it.
  int HighStar = 0;
  // What a result had above three: a result of 5 is stored as 3 stars and 2 crowns.
  int HighCrown = 0;
  RECORD_FIELDS(SongID, HighScore, HighStar, HighCrown)
};

// A second list of results by song, filled by SaveSongScore apart from ListMusicData. It has no
// crowns.
struct SongScoreDataModel {
  int ID = 0;
  int Score = 0;
  int Star = 0;
  RECORD_FIELDS(ID, Score, Star)
};

struct SongAlbumModel {
  int AlbumID = 0;
  int CountAdsWatched = 0;
  RECORD_FIELDS(AlbumID, CountAdsWatched)
};

// The player's whole progress. This is a file format: the names are its keys. Moments are DateTime texts.
struct UserDataModel {
  eSegmentDailyLogin segmentDailyLogin = eSegmentDailyLogin::None;
  std::vector<int> idSongToUnlockDailyReward;
  bool IsKeepPlayingAffterCompleteTutorial = false;
  std::string EventSeasonId;
  std::string EventSeasonEndTime;
  int EventSeasonAdsRewardCount = 0;
  std::vector<std::string> ListEventSeasonIdExpired;
  std::vector<std::string> ListEventSeasonIdTaked;
  bool IsTutorialSongPlaying = false;
  bool IsTutorialSongReward = false;
  // Not chosen yet. CreateDefaultAvatarAndFrameData picks from the unlocked ones while this is 0
  // or less.
  int AvatarID = -1;
  int FrameID = -1;
  std::vector<int> AvatarUnlocked;
  std::vector<int> FrameUnlocked;
  std::vector<int> NewAvatarUnlocked;
  std::vector<int> NewFrameUnlocked;
  std::vector<int> songWins;
  // Grows by each song's gain in Music_TakeStar, and is the number that Level is computed from.
  int StarCollected = 0;
  int CrownCollected = 0;
  std::vector<MuiscSongDataModel> ListMusicData;
  std::vector<int> ListThemeUnlocked;
  std::vector<SongAlbumModel> ListSongAlbumUnlocking;
  int IndexShowAlbumPoster = 0;
  int CandyCollected = 0;
  std::vector<Rarity> XMasRarities;
  std::string XMasEndTime;
  // One score for each battle mode, reached through PointsOf. Each holds the latest score, not a
  // sum.
  int BattleScoreAmateur = 0;
  int BattleScoreSuperStar = 0;
  int BattleScoreProfessional = 0;
  // Counts matches against bots as well, which TotalBotMatch also counts separately.
  int TotalMatch = 0;
  int TotalPoint = 0;
  // Leaves out wins against bots, which go to CountWinBot.
  int CountOnlineWin = 0;
  // The type is qualified because the member has the same name and hides it inside this struct.
  sonarra::BattleMode BattleMode = sonarra::BattleMode::Amateur;
  int CountMatchingFailed = 0;
  int TotalBotMatch = 0;
  int CountWinBot = 0;
  std::string FirstTimePlayGame;
  std::string LastTimePlay;
  int DaysPlayed = 0;
  double LTVCurrent = 0;
  int D0_AdsCount = 0;
  // Stops growing once no configured checkpoint lies above it or the first days are over.
  int D7_AdsCount = 0;
  int D7_LevelStartCount = 0;
  // Derived from StarCollected by UserLevel_Calculate whenever that total changes.
  int Level = 1;
  std::string ID;
  std::string FacebookID;
  std::string Name;
  int Coin = 0;
  // Free songs count as owned without being listed here.
  std::vector<int> ListSongOwned;
  std::vector<int> ListSongFavorited;
  bool IsRated = false;
  int CountShowRate = 0;
  std::vector<SongScoreDataModel> ListHighScore;
  std::string AchievementUserValue;
  std::string AchievementPropertiesValue;
  // Names the members above once more, so a new member has to be added in both places.
  RECORD_FIELDS(segmentDailyLogin, idSongToUnlockDailyReward, IsKeepPlayingAffterCompleteTutorial, EventSeasonId,
                EventSeasonEndTime, EventSeasonAdsRewardCount, ListEventSeasonIdExpired, ListEventSeasonIdTaked,
                IsTutorialSongPlaying, IsTutorialSongReward, AvatarID, FrameID, AvatarUnlocked, FrameUnlocked,
                NewAvatarUnlocked, NewFrameUnlocked, songWins, StarCollected, CrownCollected, ListMusicData,
                ListThemeUnlocked, ListSongAlbumUnlocking, IndexShowAlbumPoster, CandyCollected, XMasRarities,
                XMasEndTime, BattleScoreAmateur, BattleScoreSuperStar, BattleScoreProfessional, TotalMatch, TotalPoint,
                CountOnlineWin, BattleMode, CountMatchingFailed, TotalBotMatch, CountWinBot, FirstTimePlayGame,
                LastTimePlay, DaysPlayed, LTVCurrent, D0_AdsCount, D7_AdsCount, D7_LevelStartCount, Level, ID,
                FacebookID, Name, Coin, ListSongOwned, ListSongFavorited, IsRated, CountShowRate, ListHighScore,
                AchievementUserValue, AchievementPropertiesValue)

  void CreateDefaultNewData();
  void CreateNewData() { CreateDefaultNewData(); }
  // Unlocks the free avatars and frames, and puts on one of each.
  void CreateDefaultAvatarAndFrameData();
  void AddNewSongWin(int songID);
  int AmountOfSongWins() const { return static_cast<int>(songWins.size()); }
  // Adds up ListHighScore, so it need not equal StarCollected, which follows ListMusicData.
  int GetTotalStar() const;
};

}  // namespace sonarra
