#pragma once

#include <string>
#include <vector>

#include "core/config/game_settings.h"
#include "engine/data/save_file.h"

namespace sonarra {

struct Music_GameConfig {
  // Stands for the last played song until there is one.
  int FirstSongID = 0;
  RECORD_FIELDS(FirstSongID)
};

struct ZBDebugDataModel {
  bool IsBackgroundGreen = false;
  bool IsSkipAds = false;
  bool IsAutoPlay = false;
  std::string CurrentCountry;
  bool DisableUI = false;
  RECORD_FIELDS(IsBackgroundGreen, IsSkipAds, IsAutoPlay, CurrentCountry, DisableUI)
};

// The fixed configuration of this build. The listed fields come from the resource "GameSettings/ZBGameConfig".
class ZBGameConfig : public SingletonMono<ZBGameConfig> {
 public:
  // When set, the one storage host in place of URLStorages.
  static inline engine::AppLocal<std::string> StorageOverride;

  ZBGameConfig();

  // What every save file is written and read with.
  static const engine::SaveSettings& SaveSetting();

  void InitializeGameSetting();
  void FixFPSIssue();
  void SetupScreen();
  void SetupDebugMode();
  void LoadCachedDebug();
  bool IsSkipAds() const { return IsDebugMode && DebugConfig.IsSkipAds; }

  // A missing asset leaves its defaults.
  ZBGameSettings GameSettings;
  Music_GameSetting MusicGameSetting;
  bool IsDebugMode = false;

  std::string W_Core_ForceUpdate_URL_Android;
  Music_GameConfig MusicGameConfig;
  // A catalogue that needs a higher one is refused.
  int APKVersionConfig = 0;
  float TimeWaitLoadRemoteConfig = 5;
  ZBDebugDataModel DebugConfig;
  // The first is the primary one.
  std::vector<std::string> URLStorages;
  std::vector<int> ListLTVDay{0, 3};
  std::vector<double> ListLTVCheckpoint{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0};
  std::vector<int> D7_LevelStartCheckPoint{5, 10, 15, 20, 25, 30};
  std::vector<int> D7_AdsCheckPoint{5, 10, 15, 20, 25, 30, 40};
  // A storage host whose address holds this takes an object's whole name as one piece of the path.
  std::string StorageServiceMarker;
  std::string GraphServiceURL;
  std::string URL_POLICY;
  std::string URL_TERM;
  RECORD_FIELDS(W_Core_ForceUpdate_URL_Android, MusicGameConfig, APKVersionConfig, TimeWaitLoadRemoteConfig,
                DebugConfig, URLStorages, ListLTVDay, ListLTVCheckpoint, D7_LevelStartCheckPoint, D7_AdsCheckPoint,
                StorageServiceMarker, GraphServiceURL, URL_POLICY, URL_TERM)

 protected:
  void OnWake() override;
};

}  // namespace sonarra
