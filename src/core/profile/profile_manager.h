#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/catalogue/song_data_model.h"
#include "core/events/singleton_mono.h"
#include "core/profile/user_data_model.h"
#include "engine/data/date_time.h"
#include "engine/render/sprite.h"

namespace sonarra {

struct EventSeasonModel;
struct UserLeaderboardData;

// Keeps the player's profile, and is the only one to load and save it. Setters act only on a change, and then ask for a
// save; whoever changes UserData directly asks for one too.
class ProfileManager : public SingletonMono<ProfileManager> {
 public:
  static constexpr float MIN_TIME_SAVE = 0.2f;
  static constexpr int StarFirstLevel = 4;
  static constexpr int StarPerLevel = 8;
  static constexpr char CURRENCY_ADS[] = "ads";
  static constexpr char CURRENCY_LEVEL[] = "level";
  static constexpr char CURRENCY_ACHIEVEMENT[] = "achievement";

  UserDataModel UserData;

  // Loading, saving and day counts: profile_manager.cpp.

  void Initialize();
  void LoadUserData();
  void CreateNewUserData();
  // Writes shortly. A request that may not be served now (too soon after the last, or unforced during a run) is served
  // at the next moment allowed, or on pause or quit.
  void SaveLocalUserData(bool forceSave = false);
  void SyncData(UserDataModel userData, bool isReloadGame);
  void OnSignOutFirebase() { SyncData({}, true); }
  // Whole days since the first start.
  int CountDayPlayGame();
  // Days on which the game was opened.
  int CountRealDayPlayedGame();

  // Checkpoints of revenue, songs and ads: profile_manager_trackers.cpp.

  void TrackingUserData();
  void LTVCheckDay();
  void LTVCheckCheckpoint();
  void LTVCheckCheckpointPassed();
  void LTVAddRevenue(double revenue);
  void TrackingLevelFirst7Day();
  void CheckLevelStartCount();
  void OnLevelStart();
  void TrackingAdsFirst7Day();
  void CheckAdsCount();
  void OnAdsShow();

  // Stars, coins and songs: profile_manager_progress.cpp.

  int User_StarCollected() const { return UserData.StarCollected; }
  void SetUser_StarCollected(int stars);
  int User_CrownCollected() const { return UserData.CrownCollected; }
  void SetUser_CrownCollected(int crowns);
  int UserLevel_Calculate();
  int Level();
  void SetLevel(int level);
  // Negative before the first level's stars.
  float GetProgressLevel() const;
  int UserLevel_GetStarThresholdForNextLevel();
  float UserLevel_GetCurrentLevelStarPercentage() const;

  // `star` counts the awards of a run: three stars, then three crowns.
  void Music_TakeStar(int songID, int star);
  void Music_TakeHighscore(int songID, int score);
  int Music_GetStarTaked(int songID) const { return BestOn(songID).HighStar; }
  int Music_GetCrownTaked(int songID) const { return BestOn(songID).HighCrown; }
  int Music_GetHighscoreTaked(int songID) const { return BestOn(songID).HighScore; }
  int Music_TotalStar() const;

  SongScoreDataModel* GetSongHighScore(int id);
  int GetStarOfSong(int songID);
  int GetScoreOfSong(int songID);
  void SaveSongScore(const SongScoreDataModel& scoreData);
  int GetTotalStar() const { return UserData.GetTotalStar(); }

  int Coin() const { return UserData.Coin; }
  void SetCoin(int coin);
  // A level below 1 stands for the player's own. The caller checks the balance before spending.
  void CurrencyCoinEarn(int value, const std::string& source, int level);
  void CurrencyCoinSpend(int value, const std::string& itemID, int level);
  static bool ValidateCurrency(std::string_view /*currencyName*/, int /*previousValue*/, int /*value*/,
                               std::string_view /*source*/) {
    return true;
  }

  bool IsOwnSong(const SongRef& songData) const;
  bool IsOwnedSongPremium(const SongRef& songData) const { return IsOwnSong(songData); }
  void UnlockSong(const SongRef& song);
  void UnlockSongPremium(const SongRef& song) { UnlockSong(song); }
  static void UnlockSongOptional(const SongRef& song);
  void UnlockListSongs(const SongList& listSongData);
  const std::vector<int>& ListSongFavorite() const { return UserData.ListSongFavorited; }
  bool IsFavoritedSong(int songID) const;
  void ChangeSongFavoriteStatus(int songID);

  // Flags, cosmetics, albums and the rating offer: profile_manager_items.cpp.

  eSegmentDailyLogin GetSegmentDailyLogin() const { return UserData.segmentDailyLogin; }
  void SetSegmentDailyLogin(eSegmentDailyLogin segment) { Store(UserData.segmentDailyLogin, segment); }
  const std::vector<int>& GetIdSongToUnlockDailyReward() const { return UserData.idSongToUnlockDailyReward; }
  void SetUpIdSongToUnlockDailyReward(std::vector<int> idSongs) { Store(UserData.idSongToUnlockDailyReward, idSongs); }
  bool IsKeepPlayingAffterCompleteTutorial() const { return UserData.IsKeepPlayingAffterCompleteTutorial; }
  void SetIsKeepPlayingAffterCompleteTutorial(bool value) {
    Store(UserData.IsKeepPlayingAffterCompleteTutorial, value);
  }
  bool IsTutorialSongPlaying() const { return UserData.IsTutorialSongPlaying; }
  void SetIsTutorialSongPlaying(bool value) { Change(UserData.IsTutorialSongPlaying, value); }
  bool IsTutorialSongReward() const { return UserData.IsTutorialSongReward; }
  void SetIsTutorialSongReward(bool value) { Change(UserData.IsTutorialSongReward, value); }

  bool IsThemeOwned(int id) const;
  void UnlockTheme(int id);
  bool IsAvatarUnlocked(int id) const;
  bool IsFrameUnlocked(int id) const;
  void UnlockAvatar(int id);
  void UnlockFrame(int id);
  void ClearNewAvatarUnlocked() { ClearNewMarks(UserData.NewAvatarUnlocked); }
  void ClearNewFrameUnlocked() { ClearNewMarks(UserData.NewFrameUnlocked); }
  void CreateDefaultAvatarAndFrame() { UserData.CreateDefaultAvatarAndFrameData(); }
  int AvatarID() const { return UserData.AvatarID; }
  void SetAvatarID(int id) { Change(UserData.AvatarID, id); }
  int FrameID() const { return UserData.FrameID; }
  void SetFrameID(int id) { Change(UserData.FrameID, id); }
  engine::Sprite AvatarSprite() const { return GetUserAvatar(AvatarID()); }
  engine::Sprite FrameSprite() const { return GetUserFrame(FrameID()); }
  static engine::Sprite GetUserAvatar(int avatarID);
  static engine::Sprite GetUserFrame(int frameID);
  static engine::Sprite GetUserFlag(std::string_view countryCode);
  bool IsTakedEventSeasonRewards(const EventSeasonModel* seasonModel) const;

  SongAlbumModel* FindSongAlbumModelWithID(int albumID);
  void CountAdsWatchedOfSongAlbum(int albumID);

  int CandyCollected() const { return UserData.CandyCollected; }
  void SetCandyCollected(int candy);
  const std::vector<Rarity>& XMasRarities() const { return UserData.XMasRarities; }
  void SetXMasRarities(std::vector<Rarity> rarities) { Store(UserData.XMasRarities, rarities); }
  engine::DateTime XMasEndTime() const;
  void SetXMasEndTime(engine::DateTime time) { Store(UserData.XMasEndTime, time.ToText()); }

  const std::string& UserID() const { return UserData.ID; }
  const std::string& FacebookID() const { return UserData.FacebookID; }
  const std::string& Name() const { return UserData.Name; }
  void SetName(const std::string& name) { Change(UserData.Name, name); }
  // The achievements ask for their own saves.
  const std::string& AchievementUserValue() const { return UserData.AchievementUserValue; }
  void SetAchievementUserValue(std::string text) { UserData.AchievementUserValue = std::move(text); }
  const std::string& AchievementPropertiesValue() const { return UserData.AchievementPropertiesValue; }
  void SetAchievementPropertiesValue(std::string text) { UserData.AchievementPropertiesValue = std::move(text); }

  bool IsRated() const { return UserData.IsRated; }
  void SetIsRated(bool rated) { Change(UserData.IsRated, rated); }
  bool PC_CanShowPopupRate() const;
  bool CanShowPopupRate() const;
  static bool IsTodayShowRateBox();
  static bool IsTodayShowDailyRewardAuto();
  void UpdateRateUsCheck();

  // Battles and the backend: profile_manager_online.cpp.

  int TotalMatch() const { return UserData.TotalMatch; }
  void SetTotalMatch(int count) { Change(UserData.TotalMatch, count); }
  int TotalPoint() const { return UserData.TotalPoint; }
  void SetTotalPoint(int points) { Change(UserData.TotalPoint, points); }
  sonarra::BattleMode BattleMode() const { return UserData.BattleMode; }
  void SetBattleMode(sonarra::BattleMode mode) { Change(UserData.BattleMode, mode, true); }
  int CountMatchingFailed() const { return UserData.CountMatchingFailed; }
  void SetCountMatchingFailed(int count) { Change(UserData.CountMatchingFailed, count, true); }
  int CountOnlineWin() const { return UserData.CountOnlineWin; }
  void SetCountOnlineWin(int count) { Change(UserData.CountOnlineWin, count); }
  int TotalBotMatch() const { return UserData.TotalBotMatch; }
  void SetTotalBotMatch(int count) { Change(UserData.TotalBotMatch, count); }
  int CountWinBot() const { return UserData.CountWinBot; }
  void SetCountWinBot(int count) { Change(UserData.CountWinBot, count); }
  int GetBattlePoint(sonarra::BattleMode battleMode) { return PointsOf(battleMode); }

  // `point` is the mode's new total, and `pointTaked` this battle's share of it.
  void NakamaSubmitBattlePoint(sonarra::BattleMode battleMode, int point, int pointTaked, bool isLocalPlayerWon,
                               bool isPlayWithBot);
  UserLeaderboardData Nakama_GetCurrentData() const;
  // Pushes the avatar and frame to the account, once in a run.
  void Nakama_FetchProfile();
  engine::Task<> Nakama_AwaitFetchProfile();
  void Nakama_FetchProfileAvatarAndFrame() const;
  // The stars, to the all-time board, at most every five minutes.
  engine::RoutineHandle Nakama_SubmitScore();

 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { WriteWhatIsOwed(); }

 private:
  template <class T>
  bool Change(T& field, const T& value, bool forceSave = false) {
    if (field == value) return false;
    field = value;
    SaveLocalUserData(forceSave);
    return true;
  }
  template <class T>
  void Store(T& field, const T& value) {
    field = value;
    SaveLocalUserData(true);
  }

  engine::Routine IESaveLocalData();
  void WriteWhatIsOwed();
  MuiscSongDataModel BestOn(int songID) const;
  MuiscSongDataModel& EntryFor(int songID);
  void AddCoins(int value, const std::string& source);
  void ClearNewMarks(std::vector<int>& marks);
  bool MayAskForRating() const;
  int& PointsOf(sonarra::BattleMode battleMode);
  engine::Task<> SubmitStars();

  bool m_isInit = false;
  double m_lastTimeSave = 0;
  // The request that is waiting for its moment, as whether it is forced.
  std::optional<bool> m_droppedRequest;
  // Something was asked to be saved that has not reached the disk.
  bool m_isWriteOwed = false;
  unsigned m_requestCount = 0;
  engine::RoutineHandle m_write;
  bool m_wasFetchProfileNakama = false;

  bool m_isLTVDayAvailable = false;
  int m_dayCountLTV = 0;
  double m_ltvPassed = 0;
  // Each is empty while its tracker is idle or has passed its last checkpoint.
  std::optional<double> m_ltvCurrentCheckpoint;
  std::optional<int> m_levelCurrentCheckpoint;
  std::optional<int> m_adsCurrentCheckpoint;
};

}  // namespace sonarra
