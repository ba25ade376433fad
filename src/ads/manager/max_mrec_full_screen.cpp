/*
 * Builds and drives a full-screen overlay for the MRec, whose close button appears only after a
 * countdown. SetupAds begins the count and shows the ad, Update lowers the count each frame, and
 * OnButtonClose hides the ad before it runs the caller's callback.
 */
#include "ads/manager/max_mrec_full_screen.h"

#include "ads/manager/ads_manager.h"
#include "core/widgets/canvas_auto_scaler.h"
#include "core/widgets/kit.h"
#include "engine/frame_time.h"

namespace sonarra {

void MAXMRecFullScreen::Build(engine::Node& root) {
  const ui::Box canvas = kit::Ground(ui::Canvas::AddTo(root, style::layer::kOverlay));
  canvas.Add<CanvasAutoScaler>();
  auto& overlay = root.Add<MAXMRecFullScreen>();
  // Button and pill can share one corner because ShowCountdown keeps exactly one of them active.
  const ui::Box corner = kit::SafeArea(canvas).Child("Corner").Right(100, style::kMargin).Top(100, style::kMargin);
  overlay.m_btnClose =
      &kit::RoundButton(corner.Child("Close"), "close").OnClick(overlay, &MAXMRecFullScreen::OnButtonClose).GetNode();
  overlay.m_objCountdown = &kit::Pill(corner.Child("Countdown"), style::kCard).GetNode();
  overlay.m_txtCountdown = &kit::Label(*overlay.m_objCountdown, "", style::kRowTitle);
}

void MAXMRecFullScreen::SetupAds(std::function<void()> onClose) {
  m_onCloseAds = std::move(onClose);
  m_timeCount = TIME_COUNTDOWN;
  // Besides drawing the first number, this sets the flag without which Update returns at once and
  // the count never moves.
  ShowCountdown();
  AdsManager::Instance().ShowMRec();
}

void MAXMRecFullScreen::Update() {
  if (!m_isCountDownAdsTime) return;
  m_timeCount -= engine::Time::Delta();
  ShowCountdown();
}

void MAXMRecFullScreen::ShowCountdown() {
  m_isCountDownAdsTime = m_timeCount > 0;
  // Rounding up makes the label read 3, 2, 1: with 2.4 seconds left it shows 3, and it reaches 0
  // only when the pill is hidden.
  m_txtCountdown->SetText(std::to_string(static_cast<int>(std::ceil(m_timeCount))));
  m_objCountdown->SetActive(m_isCountDownAdsTime);
  m_btnClose->SetActive(!m_isCountDownAdsTime);
}

void MAXMRecFullScreen::OnButtonClose() {
  AdsManager::Instance().HideMRec();
  AdsManager::Instance().ManualRefreshMRec();
  if (m_onCloseAds) m_onCloseAds();
  SetActive(false);
}

}  // namespace sonarra
