/*
 * Starts the main-game scene and decides where a failed run goes. Start loads the level of the
 * current song, or leaves through a scene load when it can't, then sets up themes and HUD and
 * settles the tutorial flag. A game-over event later leads to the second tutorial tip, to the
 * continue offer or to EndGame. OnGameOver branches on the flag that Start set, so the flag has to
 * be settled before a run can fail.
 */
#include "gameplay/run/main_game_scene_manager.h"

#include "ads/analytics/tracking_manager.h"
#include "ads/manager/ads_manager.h"
#include "battle/stage/battle_manager.h"
#include "core/boot/zb_scene_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/config/zb_player_prefs_define.h"
#include "core/events/event_dispatcher.h"
#include "core/popups/loading_screen_manager.h"
#include "core/popups/ui_pop_up_manager.h"
#include "core/profile/profile_manager.h"
#include "engine/data/prefs.h"
#include "engine/frame_time.h"
#include "engine/tween/tween.h"
#include "gameplay/hud/ui_main_game_controller.h"
#include "gameplay/level/level_loader.h"
#include "gameplay/run/run_pop_ups.h"
#include "gameplay/run/sonarra_game_play.h"
#include "gameplay/sound/sound_manager.h"

namespace sonarra {

using Play = SonarraGamePlay;

namespace {

constexpr float kTipDelay = 0.2f;
constexpr float kLongestAdWait = 2;
constexpr PopUpOptions kOffer{.hasBlackBG = false, .isBoardFull = true};

}  // namespace

void MainGameSceneManager::Awake() {
  RegisterListener(*this, TonkaraEventID::KX_GameOver, &MainGameSceneManager::OnGameOver);
}

void MainGameSceneManager::Start() {
  // This flag is static and outlives the scene, so the last game's value has to be cleared here.
  WasShowAdsInCurrentGame = false;
  Play::SECOND_PER_TILE = 0.5f;
  const SongRef song = GameManager::Instance().CurrentSong;
  if (!song || !LoadLevel(song)) {
    // A first song that is not built in gets here before its download has: the loading scene can wait for it.
    m_gameController->SetEnabled(false);
    // Loads this same scene again, with the song's loading handed over as a callback. Returning
    // here keeps the set-up below from running without a level.
    return ZBSceneManager::Instance().LoadScene(SceneID::MainGame,
                                                [song] { SoundManager::Instance().LoadSongMode(song); });
  }
  m_gameController->SetupThemes();
  m_uiController->SetupUIStart();
  // The crown offer shows these, and must not stop the run to read them.
  ProfileManager::Instance().AvatarSprite().Preload();
  ProfileManager::Instance().FrameSprite().Preload();

  const bool isFirstGame = engine::Prefs::GetInt(ZBPlayerPrefsDefine::FIRST_TIME_PLAY_GAME) == 0;
  // A battle overrides both reasons for a tutorial, so even a player's very first game has none
  // when it is played online.
  Play::IsTutorialFirstGame = (isFirstGame || *GameManager::IsPlayingTutorialSong) && !*BattleManager::IsBattleOnline;
  if (!*Play::IsTutorialFirstGame) return;
  // Written before the tutorial is played, so a player who leaves halfway has still used up the
  // first game.
  engine::Prefs::SetInt(ZBPlayerPrefsDefine::FIRST_TIME_PLAY_GAME, 1);
  m_uiController->ChangeUIGameRunning(false);
  tween::DelayedCall(*this, kTipDelay, [this] {
    // The stage is checked after the delay because the player can start within those 0.2 seconds,
    // and the tip would then point at a start tile that is no longer waiting.
    if (m_gameController->CurrentGameStage == Play::GameStage::Initialized) OpenTip().Setup(*m_gameController);
  });
}

bool MainGameSceneManager::LoadLevel(SongRef song) { return m_levelLoader->LoadLevel({std::move(song)}); }

UIPopupMaingameTutorial& MainGameSceneManager::OpenTip() {
  return UIPopUpManager::Instance()->CreatePopUp<UIPopupMaingameTutorial>(uiPopUpTip,
                                                                          {.keepScale = false, .hasBlackBG = false});
}

void MainGameSceneManager::OnGameOver() {
  // In the tutorial a failure neither ends the game nor offers an ad: stage Continue lets the next
  // touch resume the song.
  if (*Play::IsTutorialFirstGame) {
    m_gameController->CurrentGameStage = Play::GameStage::Continue;
    OpenTip().NextTutorial(*m_gameController);
  } else if (!m_gameController->CanContinue() || *BattleManager::IsBattleOnline) {
    EndGame();
  } else {
    CreatePopUpContinue();
    _dynamicObject->SetActive(false);
  }
}

void MainGameSceneManager::CreatePopUpContinue() {
  // The 100.0 makes this a floating-point division. In the default rounding mode ties go to the
  // even number: 1 tile of 8 is 12.5 and is logged as 12.
  const int percent = static_cast<int>(std::nearbyint(*Play::NumTileConsumed * 100.0 / *Play::CountListTileData));
  TrackingManager::Instance().LogSongFail(*GameManager::Instance().CurrentSong, percent, *Play::NumTileConsumed);
  UIPopUpManager::Instance()->CreatePopUp<UIPopUpContinue>(uiPopUpContinue, kOffer).Setup(*m_gameController);
}

void MainGameSceneManager::CreatePopupChallengeMode() {
  UIPopUpManager::Instance()
      ->CreatePopUp<UIPopUpChallengeMode>(m_objPopUpChallengeMode, kOffer)
      .Setup(*m_gameController);
}

void MainGameSceneManager::EndGame() {
  // In a battle the scene stays until the other player is done, and the tiles must not run on meanwhile.
  m_gameController->PauseGame();
  SoundManager::Instance().ChangeSpeed(1);
  SoundManager::Instance().StopSong();
  Play::IsTutorialFirstGame = false;
  if (!*BattleManager::IsBattleOnline) return ZBSceneManager::Instance().LoadScene(SceneID::CurrentResultSceneID());
  // Without a battle instance nothing more happens here, and the scene stays.
  if (BattleManager* battle = BattleManager::Instance()) battle->FinshBattleOnline();
}

void MainGameSceneManager::OnButtonHome() {
  SoundManager::Instance().PlayButtonSound();
  ZBSceneManager::Instance().LoadScene(SceneID::MenuHome);
}

engine::Routine MainGameSceneManager::IEWaitAdsLoadedWithoutTip() {
  LoadingScreenManager::Instance().Show(LoadingScreenType::Default);
  // The test comes before the wait, so an ad that is already there, or a missing network, ends the
  // loop without giving up a frame. However the loop ends, the loading screen is closed after it.
  for (float waited = 0; waited < kLongestAdWait; waited += engine::Time::Delta()) {
    if (AdsManager::Instance().HasVideoRewawrded() || AdsManager::IsNetworkNotAvailable()) break;
    co_await engine::NextFrame();
  }
  LoadingScreenManager::Instance().Close();
}

}  // namespace sonarra
