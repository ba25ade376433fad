/*
 * Counts each opening of the chest, shows how far the player has come, and on the last step
 * unlocks the song and offers it for claiming. SetUp does the counting and unlocking before it
 * draws anything, so SetupDisplay only reads the result from m_timeWatchAd. A full chest leaves
 * through OnButtonClaim and the new-song popup, an unfinished one through OnButtonClosePopUp.
 */
#include "home/rewards/ui_pop_up_free_song.h"

#include "ads/analytics/tracking_manager.h"
#include "core/config/zb_player_prefs_define.h"
#include "core/profile/profile_manager.h"
#include "core/storage/music_texture_store_manager.h"
#include "engine/data/prefs.h"
#include "engine/render/particle_system.h"
#include "engine/tween/animator.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "home/result/kx_result_controller.h"
#include "home/rewards/ui_pop_up_new_unlock_song.h"
#include "home/songs/kx_ui_song_list_item.h"

namespace sonarra {

namespace {

constexpr float kTickTime = 0.3f;
constexpr double kOpeningTime = 0.5;

// The tick stays invisible for 0.3 s, then shrinks from double size to normal while it fades in
// over another 0.3 s.
void Stamp(ui::Image& tick) {
  tick.SetColor(engine::kClear);
  tween::Scale(tick.GetNode(), 2, 1, kTickTime).Ease(tween::Ease::InBack).Delay(kTickTime).OnStart([&tick] {
    tween::Fade(tick, 1, kTickTime).Ease(tween::Ease::Linear);
  });
}

}  // namespace

void UIPopUpFreeSong::TrackingShowPopup() {
  TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_FREE_SONG_SHOW);
}

void UIPopUpFreeSong::TrackingClosePopup() {
  TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_FREE_SONG_CLOSE);
}

void UIPopUpFreeSong::SetUp(KX_ResultController& resultController, const SongRef& songData) {
  m_resultController = resultController;
  _songData = songData;
  CheckUnlockSong();
  m_songItem->SetUp(songData, Music_TextureStoreManager::Instance().GetSongCover(songData, 0, true), 0);
  SetupDisplay();
}

void UIPopUpFreeSong::CheckUnlockSong() {
  // The stored count is held to 0..2 and then raised by one, so the step is 1, 2 or 3 whatever the
  // prefs contain: 7 gives 3 and -4 gives 1.
  m_timeWatchAd = std::clamp(engine::Prefs::GetInt(ZBPlayerPrefsDefine::COUNT_VIEW_INTERSTITIAL), 0, kSteps - 1) + 1;
  const bool isFull = m_timeWatchAd == kSteps;
  if (isFull) {
    ProfileManager::Instance().UnlockSongPremium(_songData);
    m_resultController->UpdateListSong(_songData);
  }
  // A full chest stores 0, so the next opening is step 1 again.
  engine::Prefs::SetInt(ZBPlayerPrefsDefine::COUNT_VIEW_INTERSTITIAL, isFull ? 0 : m_timeWatchAd);
  m_chestAnim->Play(isFull ? "landing" : "idle");
}

void UIPopUpFreeSong::SetupDisplay() {
  for (int step = 0; step < kSteps; ++step) {
    const bool isDone = step < m_timeWatchAd;
    m_imgTicks[step]->SetSprite(m_sprTick[isDone]);
    m_imgTicks2[step]->SetActive(isDone);
    m_iconReward[step]->SetColor(engine::kWhite.WithAlpha(isDone ? 0.5f : 1));
  }
  // Only the step just reached is stamped; the index is valid because m_timeWatchAd is at least 1.
  Stamp(*m_imgTicks2[m_timeWatchAd - 1]);
  // Steps 1, 2 and 3 fill 0, 0.5 and 1, so the bar ends at the centre of the current step.
  m_imgPercent->SetFillAmount((m_timeWatchAd - 1.0f) / (kSteps - 1));
  m_btnClaim->SetActive(m_timeWatchAd == kSteps);
  m_btnContinue->SetActive(m_timeWatchAd < kSteps);
}

void UIPopUpFreeSong::OnButtonClaim() {
  // The exchange lets only the first tap start the task, and also blocks the close button from
  // then on.
  if (!std::exchange(isClaimed, true)) StartTask(ClaimRewardAsync());
}

engine::Task<> UIPopUpFreeSong::ClaimRewardAsync() {
  m_chestAnim->Play("open", "idle-open");
  _fxUnlock->Play();
  co_await engine::Seconds(kOpeningTime);
  // CloseFreeSong is handed to the new popup as its callback instead of being called here, as it
  // is when an unfinished chest closes.
  UIPopUpNewUnlockSong::Show(_songData, engine::Bind(*m_resultController, &KX_ResultController::CloseFreeSong));
  ClosePopUp(true, false);
}

void UIPopUpFreeSong::OnButtonClosePopUp() {
  // A chest that is opening closes by itself.
  if (isClaimed) return;
  m_resultController->CloseFreeSong();
  ClosePopUp(true, false);
}

}  // namespace sonarra
