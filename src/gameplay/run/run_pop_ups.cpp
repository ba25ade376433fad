/*
 * Runs the pop-ups of a run: the pointing hand of the tutorial, the offer to continue after a
 * failure and the offer of the crown challenge. Setup comes first and, for the two offers, stores
 * the game controller and restarts the countdown that Update then advances. Running out of time
 * counts as a refusal and takes the same way out as the refusing button. Accepting hands control
 * back to SonarraGamePlay before the pop-up closes.
 */
#include "gameplay/run/run_pop_ups.h"

#include <fmt/core.h>

#include "ads/analytics/tracking_manager.h"
#include "ads/manager/ads_manager.h"
#include "core/boot/zb_scene_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/popups/ui_pop_up_manager.h"
#include "core/widgets/layout_helpers.h"
#include "engine/frame_time.h"
#include "engine/tween/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/run/main_game_scene_manager.h"
#include "gameplay/run/sonarra_game_play.h"
#include "gameplay/sound/sound_manager.h"
#include "gameplay/tiles/note_simple.h"

namespace sonarra {

using engine::Time;

namespace {

// Clear of the tile's label and of the key cap in its column.
constexpr engine::Vec2 kHandOnTile{0.85f, 1.6f};

}  // namespace

void UIPopupMaingameTutorial::TutorialStart() {
  if (const NoteStart* start = engine::Scenes::Find<NoteStart>()) Point(start->Position() + kHandOnTile, 0);
}

void UIPopupMaingameTutorial::NextTutorial(const SonarraGamePlay& gameController) {
  // Needs at least one active tile, since the result is used unchecked.
  Point(gameController.GetNoteNeedTouch()->Position() + kHandOnTile, 1);
}

void UIPopupMaingameTutorial::Point(engine::Vec2 at, int tip) {
  // Tiles live in world space and the hand on the pop-up canvas, so the point has to be converted.
  handObj->SetWorldPosition(UIExtensions::WorldToUISpace(*UIPopUpManager::Instance()->PopupCanvas, at));
  txtTip[0]->SetActive(tip == 0);
  txtTip[1]->SetActive(tip == 1);
}

void UIPopupMaingameTutorial::Update() {
  const auto began = [](const engine::Touch& touch) { return touch.phase == engine::TouchPhase::Began; };
  // Only a touch that begins now closes the tip; a finger already resting on the screen does not.
  if (std::ranges::any_of(engine::Input::Touches(), began)) ClosePopUp(false, false);
}

void UIPopUpContinue::Setup(SonarraGamePlay& gameController) {
  m_gameController = &gameController;
  m_isViewingAds = m_isClosePopup = false;
  m_countdownTime = 0;
  m_fillNote->SetFillAmount(1);
  m_canvasNotifiAds->SetActive(false);
  m_txtProgress->SetText(fmt::format("{:.0f}% of the song", gameController.GetCurrentSongPercentChallenge() * 100));
}

void UIPopUpContinue::Update() {
  // The countdown stands still during an ad and goes on from the same point if the ad fails.
  if (m_isViewingAds) return;
  m_countdownTime += Time::Delta();
  // Halfway, at 1.9 of 3.8 seconds, the ring is half full.
  m_fillNote->SetFillAmount(1 - m_countdownTime / m_timeClose);
  if (m_countdownTime > m_timeClose) ClosePopUp(true, false);
}

void UIPopUpContinue::ClosePopUp(bool hasSound, bool closeByButtonBack) {
  // The timeout and the Give up button both come through here. The exchange lets the first call
  // pass and turns later ones away, so EndGame runs once.
  if (std::exchange(m_isClosePopup, true)) return;
  UIPopUp::ClosePopUp(hasSound, closeByButtonBack);
  engine::Scenes::Find<MainGameSceneManager>()->EndGame();
}

void UIPopUpContinue::OnButtonReviveAds() {
  // One flag does two jobs: it ignores a second tap while an ad is being asked for, and it holds
  // the countdown in Update.
  if (std::exchange(m_isViewingAds, true)) return;
  const auto failed = [this] {
    DisplayNotifiAds();
    m_isViewingAds = false;
  };
  AdsManager::Instance().ViewRewardedVideo(engine::Bind(*this, &UIPopUpContinue::ContinueGame),
                                           engine::Bind(*this, failed), AdsManager::PIANO_CONTINUE, false);
}

void UIPopUpContinue::ContinueGame() {
  TrackingManager::Instance().LogEvent(TrackingEventName::VIEW_ADS_TO_CONTINUE, TrackingEventParameterName::SONG_NAME,
                                       GameManager::Instance().CurrentSong->Name);
  m_gameController->ContinueGame();
  // Calls the base class directly, because the override would end the game that has just been
  // revived.
  UIPopUp::ClosePopUp(true, false);
}

void UIPopUpContinue::DisplayNotifiAds() {
  engine::Node& notice = *m_canvasNotifiAds;
  // A second failed ad may come while the first notice is still fading, so the old tween goes
  // first. The notice fades in over 0.4 seconds, starts to fade out at 2 and is gone at 3.
  tween::Kill(notice);
  notice.SetAlpha(0);
  notice.SetActive(true);
  tween::Sequence(notice).Append(tween::Fade(notice, 1, 0.4f)).Insert(2, tween::Fade(notice, 0, 1));
}

void UIPopUpContinue::OnButtonReplay() {
  // The scene is on its way out, and the countdown must not send it to the result instead.
  m_isClosePopup = true;
  const SongRef song = GameManager::Instance().CurrentSong;
  SoundManager::Instance().PlayButtonSound();
  SoundManager::Instance().LoadSongMode(song);
  ZBSceneManager::Instance().LoadScene(SceneID::CurrentMainGameSceneID());
  TrackingManager::Instance().LogSongStart(*song, "", TrackingManager::SONG_MODE_NORMAL);
}

void UIPopUpChallengeMode::Setup(SonarraGamePlay& gameController) {
  m_gameController = &gameController;
  m_countdownTime = 0;
  _animGirl->Play("animation2", "animation");
  _animFire->Play("animation");
  ShowCountdown();
}

void UIPopUpChallengeMode::ShowCountdown() {
  // The last frame can overshoot the limit, and the clamp keeps the text and the ring from going
  // below zero. With 1.6 of 5 seconds gone, 3.4 are left: the text reads 3 and the ring is 0.68
  // full.
  const float left = std::max(0.0f, m_timeClose - m_countdownTime);
  m_txtTimeClose->SetText(std::to_string(std::lround(left)));
  m_fill->SetFillAmount(left / m_timeClose);
}

void UIPopUpChallengeMode::Update() {
  constexpr float kDegreesPerSecond = -100;
  // The spark turns on unscaled time, so it keeps its pace when game time is slowed, whereas the
  // countdown follows game time. A full turn takes 3.6 seconds.
  m_transCircleCountdown->SetRotation(m_transCircleCountdown->Rotation() + kDegreesPerSecond * Time::UnscaledDelta());
  m_countdownTime += Time::Delta();
  ShowCountdown();
  if (m_countdownTime >= m_timeClose) OnButtonNo();
}

void UIPopUpChallengeMode::OnButtonPlay() {
  MainGameSceneManager::WasShowAdsInCurrentGame = false;
  // The button belongs to this pop-up, so its position is read before the pop-up closes.
  m_gameController->StartChallengeMode(m_btnStart->WorldPosition());
  ClosePopUp(false, false);
}

// Reached by the button and by the timeout alike.
void UIPopUpChallengeMode::OnButtonNo() {
  MainGameSceneManager::WasShowAdsInCurrentGame = true;
  m_gameController->ProcessEndGame();
  ClosePopUp(false, false);
}

}  // namespace sonarra
