/*
 * Keeps the list of tabs and swaps their panels by sliding one out and the other in. SelectTab
 * spawns a panel the first time its tab is chosen and stores it in the tab's entry for the next
 * time. Home has no panel, so choosing it only slides the current one away. Setup must run before
 * a selection, since it fills the list and reads the width used for the slides.
 */
#include "home/shell/ui_home_tab_controller.h"

#include "battle/matchmaking/launcher_manager.h"
#include "core/config/game_config.h"
#include "core/config/game_data_file_path.h"
#include "core/config/list_extension.h"
#include "engine/tween/tween.h"
#include "home/shell/home_layout.h"

namespace sonarra {

using engine::Node;

namespace {

void SlideOut(Node& panel, float toX) {
  tween::Complete(panel);
  tween::MoveX(panel, toX, UIHomeTabController::NAV_TWEEN_DURATION).OnComplete([&panel] { panel.SetActive(false); });
}

void SlideIn(Node& panel, float fromX) {
  // Ends an earlier slide first, so that the hiding at the end of a SlideOut can't strike the
  // panel after it is shown again.
  tween::Complete(panel);
  panel.SetPosition({fromX, 0});
  panel.SetActive(true);
  tween::Move(panel, {0, 0}, UIHomeTabController::NAV_TWEEN_DURATION);
}

}  // namespace

std::string HomeTabInfo::GetTabName(HomeTab tab) {
  if (tab == HomeTab::Shop) return "SHOP";
  if (tab == HomeTab::LeaderBoard) return "RANK";
  if (tab == HomeTab::Home) return "HOME";
  return tab == HomeTab::Search ? "SEARCH" : "BATTLE";
}

std::string HomeTabInfo::GetResourcePath(HomeTab tab) {
  if (tab == HomeTab::Shop) return GameDataFilePath::UI_POPUP_SHOP_THEME;
  if (tab == HomeTab::LeaderBoard) return GameDataFilePath::UI_POPUP_LEADERBOARD;
  if (tab == HomeTab::Home) return {};
  return tab == HomeTab::Search ? GameDataFilePath::UI_POPUP_HOME_SEARCH : GameDataFilePath::UI_POPUP_BATTLE_ONLINE;
}

void UIHomeTabController::Setup(bool /*enableSearch*/) {
  m_canvasSizeDeltaX = GameConfig::CanvasWidth();
  InitHomeTabInfos(GameConfig::OnlineTabs);
}

void UIHomeTabController::InitHomeTabInfos(std::span<const HomeTab> tabs) {
  allTabInfos.clear();
  // The index is the list's size before the entry is added, so it follows the order of the tabs
  // given.
  for (const HomeTab tab : tabs) allTabInfos.emplace_back(tab, static_cast<int>(allTabInfos.size()));
}

void UIHomeTabController::TestHomeUI(bool enableSearch) {
  InitHomeTabInfos(std::array{enableSearch ? HomeTab::Search : HomeTab::Shop, HomeTab::Home, HomeTab::LeaderBoard});
}

int UIHomeTabController::TabIndex(HomeTab tab) const {
  const HomeTabInfo* info = FindBy(allTabInfos, tab, &HomeTabInfo::Tab);
  return info ? info->TabIndex : -1;
}

void UIHomeTabController::SelectTab(HomeTab tab) {
  HomeTabInfo* info = FindBy(allTabInfos, tab, &HomeTabInfo::Tab);
  if (tab == m_currentTab || !info) return;
  if (!info->RectTrans) info->RectTrans = Spawn(info->ResourcePath);
  TransitionPanels(info->RectTrans, info->TabIndex);
  // Set last, because TransitionPanels compares the new index with that of the old tab.
  m_currentTab = tab;
}

Node* UIHomeTabController::Spawn(const std::string& path) const {
  const engine::Template source = engine::Template::Load(path);
  if (!source) return nullptr;
  // Made inactive so that it is fitted before SlideIn shows it.
  Node& panel = source.InstantiateInactive(m_content);
  HomeLayout::FitPanel(panel, m_canvasSizeDeltaX);
  return &panel;
}

void UIHomeTabController::TransitionPanels(Node* panel, int newIndex) {
  // Going from index 1 to 3 on a 1080 canvas gives a side of 1080: the old panel leaves to -1080
  // and the new one enters from 1080.
  const float side = newIndex > TabIndex(m_currentTab) ? m_canvasSizeDeltaX : -m_canvasSizeDeltaX;
  if (m_currentRect) {
    SlideOut(*m_currentRect, -side);
    if (auto* lobby = m_currentRect->Get<LauncherManager>()) lobby->LeaveRoom();
  }
  m_currentRect = panel;
  if (panel) SlideIn(*panel, side);
}

void UIHomeTabController::ActiveCurrentTab(bool isActive) {
  if (!m_currentRect) return;
  // Goes by the enum's order, not by TabIndex: Shop and LeaderBoard use the left side, Search and
  // PK the right.
  const float side = m_currentTab < HomeTab::Home ? -m_canvasSizeDeltaX : m_canvasSizeDeltaX;
  isActive ? SlideIn(*m_currentRect, side) : SlideOut(*m_currentRect, side);
}

}  // namespace sonarra
