/*
 * Works out the names and editor paths of settings assets, and creates the one GameSettingManager
 * when it is first asked for.
 */
#include "core/config/game_settings.h"

#include <fmt/core.h>

namespace sonarra {

std::string GameSettingHelper::GetSettingsFileName(const GameSettingBase& setting) {
  // The base is polymorphic, so typeid gives the object's real type: an unnamed Music_GameSetting
  // gets its own type's name, not GameSettingBase.
  return setting.name.empty() ? BareTypeName(typeid(setting)) : setting.name;
}

std::string GameSettingHelper::GetEditorConfigDataPath(const GameSettingBase& setting) {
  return fmt::format("Assets/{}/{}/{}.asset", CONFIG_DATA_RESOURCE_PATH, CONFIG_DATA_RESOURCE_FOLDER,
                     GetSettingsFileName(setting));
}

GameSettingManager& GameSettingManager::Instance() {
  if (!*_instance)
    _instance = engine::Scenes::PersistentRoot().AddChild("GameSettingManager").Add<GameSettingManager>();
  return **_instance;
}

}  // namespace sonarra
