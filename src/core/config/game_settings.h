#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "core/events/singleton_mono.h"
#include "engine/data/resources.h"

namespace sonarra {

struct IGameSetting {
  virtual ~IGameSetting() = default;
};

// A settings asset: the resource "GameSettings/<type name>".
struct GameSettingBase : IGameSetting {
  template <class T>
  static T* Get();

  virtual std::string HelpURL() const { return {}; }

  std::string name;
};

struct ZBGameSettings : GameSettingBase {
  int APKVersionConfig = 0;
  // Start-up then waits for the remote configuration without a limit.
  bool RemoteConfigForceWaitLoaded = false;
  std::string PrefixURLForGameDataFile;
  RECORD_FIELDS(APKVersionConfig, RemoteConfigForceWaitLoaded, PrefixURLForGameDataFile)
};

struct Music_GameSetting : GameSettingBase {
  // Start-up then waits for the catalogue without a limit, and takes the basic one over a doubtful one.
  bool IsForceLoadCorrectListSong = false;
  int FirstSongID = 0;
  RECORD_FIELDS(IsForceLoadCorrectListSong, FirstSongID)
};

class GameSettingHelper {
 public:
  static constexpr char CONFIG_DATA_RESOURCE_PATH[] = "Zelbrook/Resources/";
  static constexpr char CONFIG_DATA_RESOURCE_FOLDER[] = "GameSettings";

  // The same object on every call; null, and looked for again next time, while the asset is missing.
  template <class T>
  static T* Get() {
    std::unique_ptr<IGameSetting>& cached = (*_cache)[typeid(T)];
    if (!cached) {
      const std::string path = std::string(CONFIG_DATA_RESOURCE_FOLDER) + "/" + BareTypeName(typeid(T));
      if (auto loaded = engine::Resources::LoadRecord<T>(path)) cached = std::make_unique<T>(std::move(*loaded));
    }
    return static_cast<T*>(cached.get());
  }

  static std::string GetSettingsFileName(const GameSettingBase& setting);
  static std::string GetEditorConfigDataPath(const GameSettingBase& setting);

 private:
  static inline engine::AppLocal<std::map<std::type_index, std::unique_ptr<IGameSetting>>> _cache;
};

template <class T>
T* GameSettingBase::Get() {
  return GameSettingHelper::Get<T>();
}

class GameSettingManager : public engine::Component {
 public:
  static GameSettingManager& Instance();

 private:
  static inline engine::AppLocal<engine::Ref<GameSettingManager>> _instance;
};

}  // namespace sonarra
