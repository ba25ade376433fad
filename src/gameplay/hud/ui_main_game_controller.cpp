/*
 * Keeps the display in step with the run in two ways: score events drive the digits, verdict,
 * combo and progress bar, while Update polls the game each frame for the key caps, resume hint and
 * shield countdown. SetupUIStart chooses the star bar that the other methods use, so it has to run
 * before ChangeUIGameRunning, the first score event and ProcessShowStar. In an online battle the
 * star bar stays hidden and the battle popup is given the score too.
 */
#include "gameplay/hud/ui_main_game_controller.h"

#include "ads/manager/ads_manager.h"
#include "battle/stage/battle_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/config/game_data_file_path.h"
#include "core/config/zb_game_config.h"
#include "core/popups/ui_pop_up_manager.h"
#include "engine/render/particle_system.h"
#include "engine/tween/animator.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "gameplay/hud/hud_widgets.h"
#include "gameplay/run/main_game_scene_manager.h"
#include "gameplay/run/run_pop_ups.h"
#include "gameplay/run/sonarra_game_play.h"
#include "gameplay/sound/sound_manager.h"
#include "gameplay/themes/themes_in_game_controller.h"

namespace sonarra {

using Stage = SonarraGamePlay::GameStage;

namespace {

constexpr int kBestQuality = 3;
constexpr float kFireworkDelay = 1;
// Longer than the 0.5 second break clip that the layout builds, so the fade ends before the node
// is switched off.
constexpr float kShieldBreakSeconds = 0.85f;

}  // namespace

void UIMainGameController::Awake() {
  m_objDebug->SetActive(ZBGameConfig::Instance().IsDebugMode);
  AdsManager::Instance().HideBanner();
  RegisterListener(*this, TonkaraEventID::KX_OnIncreaseScore, &UIMainGameController::OnDisplayScore);
  RegisterListener(*this, TonkaraEventID::KX_OnIncreaseScore, &UIMainGameController::DisplayGamePercent);
}

void UIMainGameController::Start() {
  // Outside an online battle battleManager stays null, which is why OnDisplayScore tests it.
  if (!*BattleManager::IsBattleOnline) return;
  m_themeController->OffButtonChangeTheme();
  battleManager = UIPopUpManager::Instance()->CreatePopUp<BattleManager>(GameDataFilePath::UI_POPUP_BATTLE_STAGE,
                                                                         {.hasBlackBG = false});
  battleManager->SetGamePlayController(*m_gameController);
}

void UIMainGameController::SetupUIStart() {
  // Both bars are built hidden in the same place; only the one chosen here is filled and shown
  // later.
  m_currentSliderStar = *GameManager::IsPlayingTutorialSong ? m_sliderStar3 : m_sliderStarNormal;
  m_songInformation->SetActive(true);
  // The battle's score bars lie over it, and the battle has its own way out.
  m_objHome->SetActive(!*BattleManager::IsBattleOnline);
}

void UIMainGameController::ChangeUIGameRunning(bool hasAnimation) {
  // A battle's score bars lie where the stars would.
  m_currentSliderStar->SetActive(!*BattleManager::IsBattleOnline);
  m_songInformation->SetActive(false);
  m_objScore->SetActive(hasAnimation);
  m_themeController->OffUIThemeSelect(hasAnimation);
}

void UIMainGameController::Update() {
  const Stage stage = m_gameController->CurrentGameStage;
  // The last test keeps the key caps up after the stage has moved on, until the first tile is
  // consumed.
  m_objKeyCaps->SetActive(stage == Stage::Initialized || stage == Stage::Continue ||
                          *SonarraGamePlay::NumTileConsumed == 0);
  // An open popup hides the hint only in the first tutorial game; in other games the hint shows
  // whether or not a popup is open.
  m_objResumeHint->SetActive(stage == Stage::Continue && !(*SonarraGamePlay::IsTutorialFirstGame &&
                                                           UIPopUpManager::Instance()->IsAnyPopupActive()));
  DisplayShield();
}

void UIMainGameController::OnDisplayScore(const EventParam& quality) {
  const int score = GameManager::Instance().Song_CurrentScore;
  m_uiScoreChallenge->DisplayScore(score);
  // An event without a value still updates the score, but brings no verdict, combo or effect.
  if (quality.has_value()) {
    // Turns a quality into a caption index: 3 gives 0, perfect, and 1 gives 2, early. The event
    // must carry an int from 1 to 3, since DisplayQuality indexes its array without a check.
    DisplayQuality(kBestQuality - std::any_cast<int>(quality));
    DisplayPerfectText();
    DisplayFX();
  }
  if (battleManager) battleManager->DisplayScore(score);
}

void UIMainGameController::DisplayGamePercent() {
  m_currentSliderStar->SetSliderProgress(m_gameController->GetCurrentSongPercent());
}

void UIMainGameController::DisplayQuality(int index) {
  for (int i = 0; i < std::ssize(m_animTxtQualityCat); ++i) m_animTxtQualityCat[i]->SetActive(i == index);
  // Played on each call, even when the same verdict comes twice and the loop above changes
  // nothing.
  m_animTxtQualityCat[index]->Play(m_animTxtScoreName);
  m_animTxtScore->Play(m_animTxtScoreName);
}

void UIMainGameController::DisplayPerfectText() {
  const int combo = *SonarraGamePlay::CurrentPerfectComboCount;
  m_animTxtPerfectCount->SetActive(combo > 0);
  if (combo <= 0) return;
  m_txtPerfectCount->DisplayScore(combo);
  m_animTxtPerfectCount->Play(m_animTxtScoreName);
}

void UIMainGameController::DisplayFX() {
  // A draw of 0 or 1 picks the burst and anything higher the sparkle, so the burst is the rarer of
  // the two.
  const int index = engine::Random::Range(0, 10) > 1 ? 1 : 0;
  m_fxTextScore[index]->Play();
  // When the same effect is drawn again it must not be stopped, as it was started one line
  // earlier.
  if (m_lastFXIndex != index) m_fxTextScore[m_lastFXIndex]->Stop();
  m_lastFXIndex = index;
}

int UIMainGameController::CurrentCountStar() const { return m_gameController->CurrentNumStar; }

void UIMainGameController::ProcessShowStar() {
  if (*BattleManager::IsBattleOnline) return;
  m_currentSliderStar->ShowStar(CurrentCountStar());
  // Counts that divide by 3 bring the celebration: the third star does, while the fourth only
  // lights its mark.
  if (CurrentCountStar() % 3 == 0) StartRoutine(IEDisplayCompletedSong(kFireworkDelay));
}

engine::Routine UIMainGameController::IEDisplayCompletedSong(float delayShowFireworkTime) {
  co_await engine::Seconds(delayShowFireworkTime);
  // Cleared after the delay, not before it, so the last verdict and combo stay readable until the
  // firework starts.
  for (const engine::Animator* caption : m_animTxtQualityCat) caption->SetActive(false);
  m_animTxtPerfectCount->SetActive(false);
  m_vfxCompletedSong->Play();
  SoundManager::Instance().PlaySound(SoundManager::HAND_CLAP);
}

void UIMainGameController::SetupContinueStatus() { m_objShield->SetActive(true); }

void UIMainGameController::DisplayShield() {
  // While the game isn't being played the text keeps its last number.
  if (!m_objShield->IsActiveSelf() || !m_gameController->IsPlayingGame()) return;
  // Rounds to the nearest whole second, and in the default rounding mode halves go to the even
  // number: 3.5 shows 4 and 2.5 shows 2.
  m_txtShieldCountdown->SetText(
      std::to_string(static_cast<int>(std::nearbyint(m_gameController->TimeShieldCountdown))));
}

void UIMainGameController::DisableShield() {
  m_objShield->SetActive(false);
  m_objShieldBreak->SetActive(true);
  // Runs on unscaled time, so slowed or stopped game time can't leave the broken shield on screen.
  tween::DelayedCall(*this, kShieldBreakSeconds, [this] { m_objShieldBreak->SetActive(false); }).Unscaled();
}

void UIMainGameController::DisplayStart(std::string_view content) {
  m_txtStart->SetActive(true);
  m_txtStart->SetText(std::string(content) + "!");
  tween::Scale(m_txtStart->GetNode(), 1.2f, 1, 0.3f).Ease(tween::Ease::OutElastic);
}

void UIMainGameController::OffTextStart() { m_txtStart->SetActive(false); }

void UIMainGameController::CreatePopupChallengeMode() {
  UIPopUpManager::Instance()->CreatePopUp<UIPopUpChallengeMode>(m_objPopupChallengeMode, {}).Setup(*m_gameController);
}

// The layout binds this to the skip button in m_objDebug, which Awake shows only in debug mode.
void UIMainGameController::OnButtonNextGame() { m_sceneController->EndGame(); }

}  // namespace sonarra
