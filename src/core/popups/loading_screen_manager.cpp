/*
 * Puts up and takes down two covers that hide the game during a wait. The manager creates both
 * hidden, activates the one asked for and hands it the close action and its times. From then on
 * the cover runs its own timer in Update and closes itself at the limit, unless the manager or,
 * for the ad break, a closed interstitial gets there first. All these ways lead to the same Close,
 * which hides the cover and runs the action.
 */
#include "core/popups/loading_screen_manager.h"

#include <fmt/core.h>

#include "ads/mediation/zb_ads_event.h"
#include "core/popups/popup_layouts.h"
#include "core/widgets/style.h"
#include "engine/frame_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace sonarra {
namespace {

constexpr float kCircleDegreesPerSecond = 100;
constexpr int kDotSteps = 4;

}  // namespace

void UILoadingScreenBase::Show(std::function<void()> onClose, float timeCountdownShow, bool isDisplayTimeClose) {
  m_onClose = std::move(onClose);
  m_timeCountdownShow = timeCountdownShow;
  m_isDisplayTimeClose = isDisplayTimeClose;
}

void UILoadingScreenBase::Close() {
  // Hidden first, so that an action that shows this overlay again keeps it.
  const std::function<void()> onClose = std::exchange(m_onClose, {});
  HideUI();
  if (onClose) onClose();
}

void UILoadingScreenDefault::Show(std::function<void()> onClose, float timeCountdownShow, bool isDisplayTimeClose) {
  UILoadingScreenBase::Show(std::move(onClose), timeCountdownShow, isDisplayTimeClose);
  m_totalTimeWait = 0;
}

void UILoadingScreenDefault::Update() {
  // Unscaled time keeps both the animation and the time limit going while the game's own time is
  // slowed or stopped.
  const float seconds = engine::Time::UnscaledDelta();
  if ((m_timeCount += seconds) >= TIME_ANIMATION_STEP) {
    m_timeCount = 0;
    // The dots run 0, 1, 2, 3 and then back to 0.
    m_dotLoadingText = (m_dotLoadingText + 1) % kDotSteps;
    m_txtLoading->SetText(TEXT_LOADING + std::string(m_dotLoadingText, '.'));
  }
  m_loadingCircle->SetRotation(m_loadingCircle->Rotation() - kCircleDegreesPerSecond * seconds);
  if ((m_totalTimeWait += seconds) >= MAX_TIME_LOADING) Close();
}

void UILoadingScreenBreakAds::OnEnable() {
  // Connected only while the cover is enabled, so an ad that closes at another time doesn't run
  // Close here.
  ZBAdsEvent::Interstitial::OnAdClosedEvent->Connect(*this, [this] { Close(); });
}

void UILoadingScreenBreakAds::OnDisable() { ZBAdsEvent::Interstitial::OnAdClosedEvent->Disconnect(*this); }

void UILoadingScreenBreakAds::Show(std::function<void()> onClose, float timeCountdownShow, bool isDisplayTimeClose) {
  UILoadingScreenBase::Show(std::move(onClose), timeCountdownShow, isDisplayTimeClose);
  // The closing time starts after the wait for the ad: a wait of 3 gives 3 + 5 = 8 seconds in all,
  // no wait gives 5.
  m_timeCountdown = timeCountdownShow + TIME_AUTO_CLOSE;
  m_hasCountdownShow = timeCountdownShow > 0;
  // The closing ring appears only without a wait. The time left then starts at TIME_AUTO_CLOSE, so
  // the fill starts at exactly 1.
  m_groupCountdownClose->SetActive(!m_hasCountdownShow && isDisplayTimeClose);
  // Also beside the closing countdown, where an earlier showing's "Ads will start in 0s" would otherwise stay.
  if (!m_hasCountdownShow) m_txtAdsBreak->SetText(DES_AD_BREAK);
  ShowCountdowns();
}

void UILoadingScreenBreakAds::ShowCountdowns() {
  if (m_isDisplayTimeClose) {
    // With 2 seconds left the fill is 2 / 5 = 0.4 and the text is "2".
    m_imgLoadingPercent->SetFillAmount(m_timeCountdown / TIME_AUTO_CLOSE);
    m_txtCountdownClose->SetText(std::to_string(std::lround(m_timeCountdown)));
  }
  if (m_hasCountdownShow) m_txtAdsBreak->SetText(fmt::format(DES_FORMAT, std::lround(m_timeCountdownShow)));
}

void UILoadingScreenBreakAds::Update() {
  m_timeCountdown -= engine::Time::Delta();
  // Held at zero, because the cover stays up after the wait has run out and the text would
  // otherwise go negative.
  m_timeCountdownShow = std::max(0.0f, m_timeCountdownShow - engine::Time::Delta());
  ShowCountdowns();
  if (m_timeCountdown <= 0) Close();
}

void LoadingScreenManager::InitSingleton() {
  // The canvas hangs from the manager's own node, so the covers persist across scenes with it.
  const ui::Box canvas = ui::Canvas::Create(GetNode(), "Overlays", style::layer::kOverlay);
  m_loadingScreen = &OverlayLayout::Loading(canvas.Child("LoadingOverlay").Hidden());
  m_breakAdsScreen = &OverlayLayout::BreakAds(canvas.Child("AdBreakOverlay").Hidden());
}

// Null for a type that has no cover, such as Custom; both callers check for it.
UILoadingScreenBase* LoadingScreenManager::ScreenOf(LoadingScreenType type) const {
  if (type == LoadingScreenType::BreakAds) return m_breakAdsScreen;
  return type == LoadingScreenType::Default ? m_loadingScreen : nullptr;
}

void LoadingScreenManager::Show(LoadingScreenType type, std::function<void()> onClose, float timeCountdownShow,
                                bool isDisplayCountdown) {
  m_isLoading = true;
  UILoadingScreenBase* screen = ScreenOf(type);
  if (!screen) return;
  const bool counts = type == LoadingScreenType::BreakAds;
  screen->SetActive(true);
  // The default cover has no countdown, so it gets 0 and false whatever the caller passed.
  screen->Show(std::move(onClose), counts ? timeCountdownShow : 0, counts && isDisplayCountdown);
}

void LoadingScreenManager::Close() {
  m_isLoading = false;
  CloseLoadingScreen(LoadingScreenType::Default);
  CloseLoadingScreen(LoadingScreenType::BreakAds);
}

void LoadingScreenManager::CloseLoadingScreen(LoadingScreenType type) {
  UILoadingScreenBase* screen = ScreenOf(type);
  // A hidden cover is skipped, so the manager can close both types without knowing which one is
  // up.
  if (screen && screen->GetNode().IsActiveSelf()) screen->Close();
}

}  // namespace sonarra
