#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/song_data_model.h"
#include "core/events/singleton_mono.h"
#include "core/profile/user_data_model.h"
#include "engine/data/date_time.h"
#include "engine/render/sprite.h"

namespace sonarra {

struct EventSeasonModel;
struct UserLeaderboardData;
struct ZBAdInfo;

// Loads, keeps and saves the player's profile. Its operations ask for their own saves; whoever changes UserData in
// place calls SaveLocalUserData afterwards.
class ProfileManager : public SingletonMono<ProfileManager> {
 public:
  static constexpr double MIN_TIME_SAVE = 0.2;
  static constexpr int StarFirstLevel = 4;
  static constexpr int StarPerLevel = 8;
  static constexpr char CURRENCY_ADS[] = "ads";
  static constexpr char CURRENCY_LEVEL[] = "level";
  static constexpr char CURRENCY_ACHIEVEMENT[] = "achievement";

  UserDataModel UserData;

  // Loading and saving: profile_manager.cpp.

  void Initialize();
  void LoadUserData();
  void CreateNewUserData();
  void CreateDefaultAvatarAndFrame() { UserData.CreateDefaultAvatarAndFrameData(); }
  // The write comes a moment later, and unless forced not before the main game is over. A pause or quit writes at once.
  void SaveLocalUserData(bool forceSave = false);
  void SyncData(UserDataModel userData, bool isReloadGame);
  void OnSignOutFirebase() { SyncData({}, true); }
  // Whole days since the first start.
  int CountDayPlayGame();
  // Days on which the game was started.
  int CountRealDayPlayedGame();

  // Analytics checkpoints, each idle until its Tracking call: profile_manager_trackers.cpp.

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
  void OnAdsShow(const ZBAdInfo& adInfo);

  // Stars, coins and songs: profile_manager_progress.cpp.

  int User_StarCollected() const { return UserData.StarCollected; }
  void SetUser_StarCollected(int stars);
  int User_CrownCollected() const { return UserData.CrownCollected; }
  void SetUser_CrownCollected(int crowns);
  int UserLevel_Calculate();
  int Level();
  void SetLevel(int level);
  // The fill of the level bar; below zero until the first four stars.
  float GetProgressLevel() const;

  // `star` is a run's awards, 0 to 6: three stars, then three crowns.
  void Music_TakeStar(int songID, int star);
  void Music_TakeHighscore(int songID, int score);
  int Music_GetStarTaked(int songID) const { return BestOf(songID).HighStar; }
  int Music_GetCrownTaked(int songID) const { return BestOf(songID).HighCrown; }
  int Music_GetHighscoreTaked(int songID) const { return BestOf(songID).HighScore; }
  int Music_TotalStar() const;

  // These five keep a second list, apart from the results above.
  const SongScoreDataModel* GetSongHighScore(int id) const;
  int GetStarOfSong(int songID) const;
  int GetScoreOfSong(int songID) const;
  void SaveSongScore(const SongScoreDataModel& scoreData);
  int GetTotalStar() const { return UserData.GetTotalStar(); }

  int Coin() const { return UserData.Coin; }
  void SetCoin(int coin);
  // A level below 1 stands for the player's own. Whoever spends checks the balance first.
  void CurrencyCoinEarn(int value, const std::string& source, int level = 0);
  void CurrencyCoinSpend(int value, const std::string& itemID, int level = 0);
  // The device's word is taken for every change.
  static engine::Task<bool> ValidateCurrency(std::string currencyName, int previousValue, int value,
                                             std::string source);

  bool IsOwnSong(const SongRef& songData) const;
  bool IsOwnedSongPremium(const SongRef& songData) const { return IsOwnSong(songData); }
  void UnlockSong(SongRef song);
  void UnlockSongPremium(SongRef song) { UnlockSong(std::move(song)); }
  // Only announces the unlock.
  static void UnlockSongOptional(const SongRef& song);
  void UnlockListSongs(const SongList& listSongData);
  const std::vector<int>& ListSongFavorite() const { return UserData.ListSongFavorited; }
  bool IsFavoritedSong(int songID) const;
  void ChangeSongFavoriteStatus(int songID);

  // Cosmetics, albums, flags and the rate-us offer: profile_manager_items.cpp.

  eSegmentDailyLogin GetSegmentDailyLogin() const { return UserData.segmentDailyLogin; }
  void SetSegmentDailyLogin(eSegmentDailyLogin segment);
  const std::vector<int>& GetIdSongToUnlockDailyReward() const { return UserData.idSongToUnlockDailyReward; }
  void SetUpIdSongToUnlockDailyReward(std::vector<int> idSongs);
  bool IsKeepPlayingAffterCompleteTutorial() const { return UserData.IsKeepPlayingAffterCompleteTutorial; }
  void SetIsKeepPlayingAffterCompleteTutorial(bool value);
  bool IsTutorialSongPlaying() const { return UserData.IsTutorialSongPlaying; }
  void SetIsTutorialSongPlaying(bool value) { Change(UserData.IsTutorialSongPlaying, value); }
  bool IsTutorialSongReward() const { return UserData.IsTutorialSongReward; }
  void SetIsTutorialSongReward(bool value) { Change(UserData.IsTutorialSongReward, value); }

  bool IsThemeOwned(int id) const;
  void UnlockTheme(int id);
  bool IsAvatarUnlocked(int id) const;
  bool IsFrameUnlocked(int id) const;
  int AvatarID() const { return UserData.AvatarID; }
  void SetAvatarID(int id) { Change(UserData.AvatarID, id); }
  int FrameID() const { return UserData.FrameID; }
  void SetFrameID(int id) { Change(UserData.FrameID, id); }
  engine::Sprite AvatarSprite() const { return GetUserAvatar(AvatarID()); }
  engine::Sprite FrameSprite() const { return GetUserFrame(FrameID()); }
  // What this device doesn't know is shown as the catalogue's first entry.
  static engine::Sprite GetUserAvatar(int avatarID);
  static engine::Sprite GetUserFrame(int frameID);
  static engine::Sprite GetUserFlag(std::string_view countryCode);
  void UnlockAvatar(int id) { UnlockAsNew(UserData.AvatarUnlocked, UserData.NewAvatarUnlocked, id); }
  void UnlockFrame(int id) { UnlockAsNew(UserData.FrameUnlocked, UserData.NewFrameUnlocked, id); }
  void ClearNewAvatarUnlocked() { ClearNew(UserData.NewAvatarUnlocked); }
  void ClearNewFrameUnlocked() { ClearNew(UserData.NewFrameUnlocked); }
  // Also true when the player came by all its rewards some other way.
  bool IsTakedEventSeasonRewards(const EventSeasonModel* seasonModel) const;

  // Null until an ad has been watched for it.
  const SongAlbumModel* FindSongAlbumModelWithID(int albumID) const;
  // Counts one more.
  void CountAdsWatchedOfSongAlbum(int albumID);

  int CandyCollected() const { return UserData.CandyCollected; }
  void SetCandyCollected(int candy);
  const std::vector<Rarity>& XMasRarities() const { return UserData.XMasRarities; }
  void SetXMasRarities(std::vector<Rarity> rarities);
  engine::DateTime XMasEndTime() const;
  void SetXMasEndTime(const engine::DateTime& time);

  const std::string& UserID() const { return UserData.ID; }
  const std::string& FacebookID() const { return UserData.FacebookID; }
  const std::string& Name() const { return UserData.Name; }
  void SetName(std::string name) { Change(UserData.Name, std::move(name)); }
  // The achievements ask for the save themselves.
  const std::string& AchievementUserValue() const { return UserData.AchievementUserValue; }
  void SetAchievementUserValue(std::string text) { UserData.AchievementUserValue = std::move(text); }
  const std::string& AchievementPropertiesValue() const { return UserData.AchievementPropertiesValue; }
  void SetAchievementPropertiesValue(std::string text) { UserData.AchievementPropertiesValue = std::move(text); }

  bool IsRated() const { return UserData.IsRated; }
  void SetIsRated(bool value) { Change(UserData.IsRated, value); }
  bool PC_CanShowPopupRate() const;
  // The same, judged by the second list of scores.
  bool CanShowPopupRate() const;
  static bool IsTodayShowRateBox();
  // Notes that the offer has been made.
  void UpdateRateUsCheck();
  static bool IsTodayShowDailyRewardAuto();

  // Battles and the backend: profile_manager_online.cpp.

  int TotalMatch() const { return UserData.TotalMatch; }
  void SetTotalMatch(int count) { Change(UserData.TotalMatch, count); }
  int TotalPoint() const { return UserData.TotalPoint; }
  void SetTotalPoint(int points) { Change(UserData.TotalPoint, points); }
  sonarra::BattleMode BattleMode() const { return UserData.BattleMode; }
  void SetBattleMode(sonarra::BattleMode mode) { Change(UserData.BattleMode, mode, kForced); }
  int CountMatchingFailed() const { return UserData.CountMatchingFailed; }
  void SetCountMatchingFailed(int count) { Change(UserData.CountMatchingFailed, count, kForced); }
  int CountOnlineWin() const { return UserData.CountOnlineWin; }
  void SetCountOnlineWin(int count) { Change(UserData.CountOnlineWin, count); }
  int TotalBotMatch() const { return UserData.TotalBotMatch; }
  void SetTotalBotMatch(int count) { Change(UserData.TotalBotMatch, count); }
  int CountWinBot() const { return UserData.CountWinBot; }
  void SetCountWinBot(int count) { Change(UserData.CountWinBot, count); }
  int GetBattlePoint(sonarra::BattleMode battleMode) const;

  // Records a battle at once and submits it. `point` is the mode's new total, `pointTaked` this battle's share of it.
  void NakamaSubmitBattlePoint(sonarra::BattleMode battleMode, int point, int pointTaked, bool isLocalPlayerWon,
                               bool isPlayWithBot);
  // The player's own row, for a board that can't be loaded.
  UserLeaderboardData Nakama_GetCurrentData() const;
  // Brings the account's avatar and frame up to date, once in a run.
  void Nakama_FetchProfile();
  engine::Task<> Nakama_AwaitFetchProfile();
  void Nakama_FetchProfileAvatarAndFrame() const;
  // Sends the stars to the all-time board, at most every five minutes. It runs by itself, and may be awaited.
  engine::RoutineHandle Nakama_SubmitScore();

 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { WriteNowIfUnsaved(); }

 private:
  static constexpr bool kForced = true;
  enum class Request { None, Plain, Forced };

  template <class T>
  bool Change(T& field, T value, bool forceSave = false) {
    if (field == value) return false;
    field = std::move(value);
    SaveLocalUserData(forceSave);
    return true;
  }

  void StartSaveIfAllowed();
  engine::Routine IESaveLocalData();
  void WriteInBackground(int retries);
  void WriteNowIfUnsaved();

  MuiscSongDataModel BestOf(int songID) const;
  engine::Task<> ChangeCoins(int change, std::string reason);
  void UnlockAsNew(std::vector<int>& unlocked, std::vector<int>& newlyUnlocked, int id);
  void ClearNew(std::vector<int>& newlyUnlocked);
  bool MayOfferRating() const;
  engine::Task<> SubmitStars();

  bool m_isInit = false;
  // Until then UserData is blank, and must not replace the file.
  bool m_isLoaded = false;
  double m_lastTimeSave = 0;
  Request m_waitingRequest = Request::None;
  engine::RoutineHandle m_delayedWrite;
  // The file is up to date when these two are equal.
  int m_requestsMade = 0;
  int m_requestsWritten = 0;

  // A checkpoint is empty while its tracker has none ahead.
  std::optional<double> m_ltvCurrentCheckpoint;
  double m_ltvPassed = 0;
  bool m_isLTVDayAvailable = false;
  int m_dayCountLTV = 0;
  std::optional<int> m_levelCurrentCheckpoint;
  std::vector<int> m_levelCountTrack;
  std::optional<int> m_adsCurrentCheckpoint;
  std::vector<int> m_adsCountTrack;

  bool m_wasFetchProfileNakama = false;
};

}  // namespace sonarra
