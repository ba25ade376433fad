/*
 * Starts the home scene and carries a tab change to the bar, the panels and the home tools. The
 * count of openings is shared by all instances, so it outlasts a single home scene.
 */
#include "home/shell/ui_menu_home_controller.h"

#include "ads/analytics/tracking_manager.h"
#include "ads/manager/ads_manager.h"
#include "battle/matchmaking/launcher_manager.h"
#include "core/config/game_data_file_path.h"
#include "core/popups/ui_pop_up_manager.h"
#include "core/profile/profile_manager.h"
#include "gameplay/sound/sound_manager.h"
#include "home/shell/ui_home_navigation_bar.h"

namespace sonarra {

void UIMenuHomeController::Awake() {
  IsTabSearchEnable = true;
  IsSongCustomCover = true;
}

void UIMenuHomeController::Start() {
  AdsManager::Instance().ShowBanner();
  SoundManager::Instance().ListenLastSong(false);
  // The board stays hidden until NavigationOpener has set up the tabs.
  m_boardNavigation->SetActive(false);
  FirstTabShow = HomeTab::Home;
  TrackingManager::Instance().LogEvent(TrackingEventName::SCENE_MENUHOME_OPEN);
  CheckShowRateUs();
  // Counted after the check, so the first opening sees 0 and makes no rating offer.
  ++*m_CountOpenHomeScene;
}

bool UIMenuHomeController::CheckShowRateUs() {
  ProfileManager& profile = ProfileManager::Instance();
  if (*m_CountOpenHomeScene == 0 || !profile.PC_CanShowPopupRate()) return false;
  UIPopUpManager::Instance()->CreatePopUp(GameDataFilePath::UI_POPUP_RATE_US);
  profile.UpdateRateUsCheck();
  return true;
}

void UIMenuHomeController::OnSelectTab(HomeTab tab) {
  UIHomeTabController& tabs = *m_tabController;
  if (tab == tabs.CurrentTab()) return;
  SoundManager::Instance().PlayButtonSound();
  // The bar goes first, while CurrentTab still names the old tab; the tools below need the new
  // one.
  m_navigationBar->SelectTab(tabs.TabIndex(tabs.CurrentTab()), tabs.TabIndex(tab));
  tabs.SelectTab(tab);
  m_btnHomeGroup->SetActive(tabs.CurrentTab() == HomeTab::Home);
}

void UIMenuHomeController::ShowMatchingFailed() {
  const engine::Node* panel = m_tabController->CurrentRect();
  // Does nothing on Home or on a panel without a LauncherManager.
  if (auto* lobby = panel ? panel->Get<LauncherManager>() : nullptr)
    lobby->ShowMatchingFailed(TrackingEventName::SERVER_CANT_JOIN);
}

}  // namespace sonarra
