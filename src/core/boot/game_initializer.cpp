/*
 * Steers the app through its start-up. Start brings up the basic managers and hands over to the
 * virtual IEWaitToStartGame, which sends a known player through PrepareMenuHome and a new one
 * through PrepareFirstGame. The service waits add to m_timeWaiting, so their order decides how
 * much time is left for the later ones. The home scene is loaded early but held back, and Release
 * lets it in after the ads and the song data have had their turn.
 */
#include "core/boot/game_initializer.h"

#include <fmt/core.h>

#include "ads/analytics/firebase_manager.h"
#include "ads/analytics/tracking_manager.h"
#include "ads/manager/ads_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/config/scene_id.h"
#include "core/config/zb_game_config.h"
#include "core/config/zb_player_prefs_define.h"
#include "core/profile/profile_manager.h"
#include "engine/data/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/sound/sound_manager.h"

namespace sonarra {

using engine::Routine;
using engine::Scenes;
using engine::Seconds;

namespace {

void Release(engine::SceneLoad& load) {
  Scenes::SetLoadingPriority(engine::LoadingPriority::Low);
  load.AllowActivation(true);
}

}  // namespace

// A lower percent is dropped. With the bar at 0.6, the 0.5 that PrepareMenuHome sets first does
// nothing, and the bar moves on once the load passes 0.25, as 0.5 + 0.25 * 0.4 = 0.6.
void ZB_GameInitializer::UpdateLoadingPercent(float percent) {
  if (percent < m_currentLoadingPercent) return;
  m_currentLoadingPercent = percent;
  m_barMotion.Kill();
  if (m_loadingBar) m_barMotion = tween::Fill(*m_loadingBar, percent, TIME_LOADING_ANIMATION);
  if (m_txtLoadingPercent) m_txtLoadingPercent->SetText(fmt::format("{}%", static_cast<int>(percent * 100)));
}

void ZB_GameInitializer::Start() {
  UpdateLoadingPercent(0.15f);
  GameManager::Instance().InitializeBasic();
  ProfileManager::Instance().Initialize();
  StartRoutine(IEWaitToStartGame());
}

// Counts the step before it is waited for, so m_timeWaiting adds up nominal steps of 0.2 seconds
// and not measured time.
Seconds ZB_GameInitializer::Poll() {
  m_timeWaiting += TIME_STEP_WAITING;
  return Seconds(TIME_STEP_WAITING);
}

// Polls at least once, even when earlier waits have used up the ten seconds, so a service that is
// ready by then is still noticed.
Routine ZB_GameInitializer::IEWaitAdsSDKInitialize() {
  do {
    co_await Poll();
    if (AdsManager::Instance().IsInitSDKSuccess()) co_return;
  } while (m_timeWaiting <= m_maxTimeWait);
  co_await engine::NextFrame();
}

Routine ZB_GameInitializer::IEWaitRemoteConfig() {
  const ZBGameConfig& config = ZBGameConfig::Instance();
  while (true) {
    co_await Poll();
    if (FirebaseManager::Instance().IsLoadRemoteCompleted()) co_return;
    if (m_timeWaiting < config.TimeWaitLoadRemoteConfig) continue;
    if (!config.GameSettings.RemoteConfigForceWaitLoaded) co_return;
    // When the config is required, the count starts afresh and the wait goes on until it arrives.
    // The reset also gives the later waits more time.
    m_timeWaiting = 0;
  }
}

Routine ZB_GameInitializer::IEShowAppOpenAds() {
  if (!GameManager::Instance().RemoteConfigData().AppOpenEnableGameOpen) {
    co_await engine::NextFrame();
    co_return;
  }
  do {
    co_await Poll();
    if (AdsManager::Instance().IsAppOpenAdsLoaded()) co_return AdsManager::Instance().ShowAppOpenAds();
  } while (m_timeWaiting <= m_maxTimeWait);
}

Routine ZB_GameInitializer::IEWaitMusicGameDataReady() {
  while (true) {
    co_await Poll();
    if (GameManager::Instance().MusicGameDataReady()) co_return;
    if (m_timeWaiting < m_maxTimeWait) continue;
    if (!ZBGameConfig::Instance().MusicGameSetting.IsForceLoadCorrectListSong) co_return;
    m_timeWaiting = 0;
  }
}

// Has no time limit and leaves m_timeWaiting alone, so waiting for consent takes nothing from the
// other waits.
Routine ZB_GameInitializer::IEWaitConsentCheck() {
  do {
    co_await Seconds(TIME_STEP_WAITING);
  } while (!AdsManager::Instance().IsConsentCompleted());
}

bool ZB_GameInitializer::HasJoinedBefore() {
  return engine::Prefs::GetInt(ZBPlayerPrefsDefine::FIRST_TIME_JOIN_GAME) != 0;
}

// The caller gets a scene that is loaded but not active, and has to pass it to Release to bring it
// on.
engine::Task<std::shared_ptr<engine::SceneLoad>> ZB_GameInitializer::PrepareMenuHome() {
  UpdateLoadingPercent(0.5f);
  const auto load = Scenes::LoadAsync(SceneID::MenuHome);
  load->AllowActivation(false);
  Scenes::SetLoadingPriority(engine::LoadingPriority::Normal);
  while (load->Progress() < engine::SceneLoad::kReady) {
    UpdateLoadingPercent(0.5f + load->Progress() * 0.4f);
    co_await Seconds(TIME_STEP_WAITING);
  }
  UpdateLoadingPercent(0.9f);
  co_await IEWaitAdsSDKInitialize();
  co_await IEWaitRemoteConfig();
  co_return load;
}

Routine ZB_GameInitializer::PrepareFirstGame() {
  // HasJoinedBefore gives true from here on, so the callers log a first launch before they come
  // here.
  engine::Prefs::SetInt(ZBPlayerPrefsDefine::FIRST_TIME_JOIN_GAME, 1);
  Scenes::SetLoadingPriority(engine::LoadingPriority::Low);
  UpdateLoadingPercent(0.8f);
  co_await IEWaitAdsSDKInitialize();
  co_await IEWaitRemoteConfig();
}

Routine ZB_GameInitializer::IEWaitToStartGame() {
  UpdateLoadingPercent(0.6f);
  co_await engine::EndOfFrame();
  co_await StartGame();
}

Routine ZB_GameInitializer::StartGame() {
  TrackingManager::Instance().LogEventAccumulated(TrackingEventName::GAME_OPEN);
  if (!HasJoinedBefore()) {
    TrackingManager::Instance().LogEvent(TrackingEventName::FIRST_GAME_OPEN);
    co_await PrepareFirstGame();
    if (GameManager::Instance().RemoteConfigData().AppOpenEnableFirstTime) co_await IEShowAppOpenAds();
    co_return;
  }
  const auto home = co_await PrepareMenuHome();
  co_await IEShowAppOpenAds();
  co_await IEWaitMusicGameDataReady();
  UpdateLoadingPercent(1);
  // Gives the bar's tween the 0.4 seconds it needs to fill up before the scene changes.
  co_await Seconds(TIME_LOADING_ANIMATION);
  Release(*home);
}

Routine Piano_GameInitializer::IEWaitToStartGame() {
  SoundManager::Instance().PlaySoundInstance(SoundManager::BG_SPLASH_SCENE);
  UpdateLoadingPercent(0.6f);
  co_await Seconds(0.3);
  // A known player goes the first-game way too while IsTutorialSongPlaying holds.
  if (!HasJoinedBefore() || ProfileManager::Instance().IsTutorialSongPlaying()) {
    co_await StartFirstGame();
  } else {
    co_await LoadMenuHome();
  }
}

Routine Piano_GameInitializer::LoadMenuHome() {
  TrackingManager::Instance().LogEventAccumulated(TrackingEventName::GAME_OPEN);
  const auto home = co_await PrepareMenuHome();
  // Comes after the wait for the remote config, which ends PrepareMenuHome, and before the wait
  // for the song data.
  GameManager::Instance().InitializePiano();
  co_await IEShowAppOpenAds();
  co_await IEWaitMusicGameDataReady();
  UpdateLoadingPercent(1);
  co_await engine::EndOfFrame();
  co_await Seconds(TIME_LOADING_ANIMATION);
  SoundManager::Instance().StopSound(SoundManager::BG_SPLASH_SCENE);
  Release(*home);
}

Routine Piano_GameInitializer::StartFirstGame() {
  if (!HasJoinedBefore()) TrackingManager::Instance().LogEvent(TrackingEventName::FIRST_GAME_OPEN, "source", "");
  co_await PrepareFirstGame();
  GameManager::Instance().InitializePiano();
  if (GameManager::Instance().RemoteConfigData().AppOpenEnableFirstTime) co_await IEShowAppOpenAds();
  co_await IEWaitMusicGameDataReady();
  co_await engine::EndOfFrame();
  StartSongFirstGame();
}

void Piano_GameInitializer::StartSongFirstGame() {
  GameManager& game = GameManager::Instance();
  SongRef song = game.GetSongData(game.RemoteConfigData().FirstSongID);
  // The song list's own first song stands in when the remote ID finds none.
  if (!song) song = game.GetSongData(game.ListSong().FirstSongID);
  SoundManager::Instance().StopSound(SoundManager::BG_SPLASH_SCENE);
  game.PlaySongTutorial(song);
}

}  // namespace sonarra
