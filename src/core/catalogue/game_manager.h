#pragma once

#include <functional>
#include <optional>

#include "battle/battle_mode.h"
#include "core/catalogue/list_song_album.h"
#include "core/catalogue/list_song_servers_config.h"
#include "core/config/remote_config_data_model.h"
#include "core/events/singleton_mono.h"

namespace engine {
struct HttpResponse;
}

namespace sonarra {

struct SongMusicDataModel;

enum class MusicDataStatus { None = 0, Loading = 1, Error = 2, Success = 3 };
enum class ZBVibrationType { Light = 0, Medium = 1, Heavy = 2 };

// Owns the remote configuration, the song catalogue and the song being played.
class GameManager : public SingletonMono<GameManager> {
 public:
  // Start-up, the configuration and the catalogue's loading: game_manager_loading.cpp.

  void InitializeBasic();
  // Returns at once; MusicGameDataReady follows the version check.
  void InitializePiano();
  void InitializeGameMusic();

  RemoteConfigDataModel& RemoteConfigData();
  void LoadLocalRemoteConfig();
  void UpdateNewRemoteconfig(const RemoteConfigDataModel& newRemoteData, bool isSaveFile);
  void UpdateStorageURL();
  void LoadLocalizeSupport();

  void LoadGameDataVersion();
  // A cached catalogue is read and parsed on the worker; `then` runs once the catalogue is in force.
  void LoadListSongServers(std::function<void()> then = {});
  void DownloadGameDataVersion();
  // True, after starting the download, when the server has a newer catalogue.
  bool CheckVersionToDownloadFile(const GameConfigVersion& newConfigVersion);
  void DownloadSongServers();
  void ProcessGameStatusAfterLoadData(bool needDownloadFile);
  bool LoadListSongBasic();
  bool MusicGameDataReady() const { return m_musicGameDataReady; }
  void SetMusicGameDataReady(bool ready) { m_musicGameDataReady = ready; }

  std::string GetFileNameChangeByConfig(const std::string& fileName);
  std::string GetFileNameSpecificLocation(const std::string& fileName);
  // In upper case.
  static std::string GetCountryCode();

  // Read-only, as prices go by position. Empty until it has been loaded.
  const ListSongServersConfig& ListSong() const { return m_listSong; }
  void SetListSong(ListSongServersConfig catalogue) { m_listSong = std::move(catalogue); }
  // Null while the album data is missing.
  const std::vector<ListSongAlbum>* GetAllSongAlbums();

  MusicDataStatus LoadListSongStatus = MusicDataStatus::None;
  MusicDataStatus DownloadSongStatus = MusicDataStatus::None;

  // Queries, in catalogue order unless they say otherwise: game_manager_queries.cpp.

  SongRef GetSongData(int songID) const { return m_listSong.GetSongData(songID); }
  const SongList& Music_GetListSong() const { return m_listSong.ListSong; }
  SongList Music_GetListSong(int maxSong) const;
  SongList Music_GetListSongByID(const std::vector<int>& listIDs) const { return m_listSong.GetListSong(listIDs); }
  // By name or author, in any case. An empty text finds nothing.
  SongList Music_SearchSong(std::string_view nameSearch) const;
  SongList Music_SearchSong(SongTag tag) const { return m_listSong.GetListSong(tag); }
  SongList Music_SearchSong(SongDifficult songDifficult) const;
  SongList Music_GetListSongTag(SongTag songTag) const { return Music_SearchSong(songTag); }
  // None is every song.
  SongList Music_GetListSongLabel(SongLabel songLabel) const;
  SongList Music_GetListSongLocked() const;
  SongList MusicNotUnlcoked(int /*amount*/) const { return Music_GetListSongLocked(); }
  SongRef Music_GetNextSongLocked() const;
  // The first locked song, or else the second of the catalogue.
  SongRef GetRandomSongLock() const;
  SongList Music_GetListSongUncompleted() const;
  SongList Music_GetListSongFavorite() const;
  SongList Music_GetListRecentlySongPlayed();
  int CalculateSongOwned() const { return CalculateSongOwnedInAListSong(m_listSong.ListSong); }
  static int CalculateSongOwnedInAListSong(const SongList& songs);
  // What the result screen suggests: an owned song not played yet, then locked ones, then any.
  SongList Music_GetRandomSongResult(const SongRef& currentSong, int count, int countMix) const;
  SongList GetRandomSongResult(int count) const;
  SongRef GetSongNextSong() const;
  // The id of the free song, which is kept for 24 hours; 0 when there is none.
  int Music_GetRandomDailySong() const;
  static bool NakamaAvailable();
  const ListSongAlbum* GetSongAlbumToShow();
  // Any song when none has the mode's difficulty; 0 for an empty catalogue.
  int GetBattleOnlineSongID(BattleMode battleMode) const;
  static SongDifficult ConvertBattleModeToSongDifficulty(BattleMode battleMode);
  static std::vector<SongTag> ParseStringToListTag(std::string_view listString);

  // Starting songs, the back key and vibration: game_manager_play.cpp.

  void PlaySongWithMode(SongRef songData, std::string songPlayType = {});
  void PlaySong(SongRef songData, const std::string& songPlayType, const std::string& songMode = {});
  void PlaySong(int id, const std::string& songPlayType);
  void PlayOnlineSong(SongRef songData);
  void PlaySongTutorial(SongRef firstSong);
  void SaveRecentlyPlayedSong(int id);
  void LoadRecentlyPlayedSong();
  void ListenLastSong();
  void ReloadGame();
  static bool IsConnectionOnline();

  // Shared, so that the one who pushed an action can name it again.
  using BackAction = std::shared_ptr<std::function<void()>>;
  void AddButtonBackAction(BackAction action);
  // Without an action, the top one.
  void RemoveButtonBackAction(const BackAction& action = nullptr);
  void ExecuteButtonBackAction();
  void ClearButtonBackAction() { m_executionQueue.clear(); }
  void ButtonBackControl();
  void ResetActionChangeScene() { ClearButtonBackAction(); }

  void GetCurrentVibrationSetting();
  bool IsVibration() const { return m_isVibration; }
  bool ChangeViabrtionSetting();
  void OnTriggerVibration(ZBVibrationType vibrationType) const;

  static inline engine::AppLocal<bool> IsPlayingTutorialSong{false};
  static inline engine::AppLocal<bool> IsRewardTutorialSong{false};
  SongRef CurrentSong;
  std::shared_ptr<SongMusicDataModel> CurrentSongMusicData;
  int Song_CurrentScore = 0;
  int Song_CurrentStar = 0;
  bool UI_EnableSongDaily = true;
  bool IsFirstTime = false;
  bool IsFirstUserStart = false;

 protected:
  void Update() override { ButtonBackControl(); }

 private:
  void LoadBuiltInListSong(const std::string& name);
  void OnVersionDownloaded(const engine::HttpResponse& response);
  void AdoptDownloadedListSong(const std::string& fileName, engine::HttpResponse response);
  void SaveDownloadedListSong(const std::string& fileName, std::shared_ptr<const std::string> body, std::string sealed,
                              int attemptsLeft);
  void Fetch(const std::string& fileName, std::function<void(engine::HttpResponse)> done);
  engine::Routine IELoadOnlineMainGame();

  std::optional<RemoteConfigDataModel> m_remoteConfigData;
  std::string m_urlStorage;
  LocalizeSupport m_localizeSupport;
  bool m_isNewerConfigInAPK = true;
  ListSongServersConfig m_listSong;
  bool m_musicGameDataReady = false;
  std::optional<std::vector<ListSongAlbum>> m_allSongAlbums;

  std::optional<std::vector<int>> m_listLastSongPlayedIDs;
  std::vector<BackAction> m_executionQueue;
  bool m_isVibration = true;
};

}  // namespace sonarra
