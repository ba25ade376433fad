/*
 * Builds the fixed configuration and prepares the app as it starts. The constructor fills the
 * listed fields from their resource, then applies the storage override. On waking, the settings
 * assets are copied in first, followed by the frame rate, the screen and the debug state. The save
 * settings stand apart from this: they are made at the first request and shared afterwards.
 */
#include "core/config/zb_game_config.h"

#include "core/config/game_data_file_path.h"
#include "core/config/zb_log.h"
#include "core/storage/file_limits.h"
#include "engine/device.h"

namespace sonarra {

using engine::SaveFile;

ZBGameConfig::ZBGameConfig() {
  engine::Resources::Fill("GameSettings/ZBGameConfig", Fields());
  // Has to follow Fill, which would otherwise put the resource's hosts back. The override replaces
  // the whole list, leaving one primary host and no others.
  if (!StorageOverride->empty()) URLStorages = {*StorageOverride};
}

const engine::SaveSettings& ZBGameConfig::SaveSetting() {
  static engine::AppLocal<std::optional<engine::SaveSettings>> shared;
  if (!*shared) shared = engine::SaveSettings::Default();
  return **shared;
}

void ZBGameConfig::OnWake() {
  SingletonMono::OnWake();
  InitializeGameSetting();
  FixFPSIssue();
  SetupScreen();
  // Sets IsDebugMode, which LoadCachedDebug reads, so these two keep this order.
  SetupDebugMode();
  LoadCachedDebug();
}

void ZBGameConfig::InitializeGameSetting() {
  // This copies the asset, so later changes to GameSettings do not reach the object that
  // GameSettingHelper caches.
  if (const auto* settings = GameSettingBase::Get<ZBGameSettings>()) GameSettings = *settings;
  if (const auto* settings = GameSettingBase::Get<Music_GameSetting>()) MusicGameSetting = *settings;
}

void ZBGameConfig::FixFPSIssue() {
  // The display's rate is used, but never less than 60: 120 Hz gives 120 and 50 Hz gives 60.
  engine::App::Current().SetTargetFrameRate(std::max(engine::GetDevice().RefreshRate(), 60));
}

void ZBGameConfig::SetupScreen() { engine::GetDevice().KeepAwake(true); }

void ZBGameConfig::SetupDebugMode() {
  IsDebugMode = false;
  ZBLog::Initialize();
}

void ZBGameConfig::LoadCachedDebug() {
  if (!IsDebugMode) return;
  const auto text = SaveFile::Load(GameDataFilePath::DEBUG_DATA, SaveSetting(), file_limits::kCache);
  const auto stored = engine::FromJson<ZBDebugDataModel>(text.value_or(""));
  DebugConfig = stored.value_or(ZBDebugDataModel{});
  // Text that cannot be parsed is treated like a missing file: the defaults are taken and saved in
  // its place.
  if (!stored) SaveFile::Save(GameDataFilePath::DEBUG_DATA, engine::ToJson(DebugConfig), SaveSetting());
}

}  // namespace sonarra
