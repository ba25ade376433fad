#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "home/shell/home_tab.h"

namespace sonarra {

struct HomeTabInfo {
  HomeTabInfo(HomeTab tab, int tabIndex)
      : Tab(tab), TabIndex(tabIndex), TabName(GetTabName(tab)), ResourcePath(GetResourcePath(tab)) {}

  static std::string GetTabName(HomeTab tab);
  // Empty for Home, which has no panel.
  static std::string GetResourcePath(HomeTab tab);

  HomeTab Tab;
  int TabIndex;
  std::string TabName;
  std::string ResourcePath;
  engine::Ref<engine::Node> RectTrans;
};

// Slides the tabs' panels over the home screen. Each is made from its template when first shown, and then kept.
//
// A panel's root gets the canvas's width (1080 on a phone, 1440 on a tablet) and the height between the notch, the
// banner and the tab bar: about 1550 at the least. It covers the user strip, and is given an opaque ground, so it needs
// neither a ground nor a safe area of its own. The selected tab rises 30 into its lower edge.
class UIHomeTabController : public engine::Component {
 public:
  static constexpr float NAV_TWEEN_DURATION = 0.39f;

  explicit UIHomeTabController(engine::Node& content) : m_content(content) {}

  void Setup(bool enableSearch);
  void InitHomeTabInfos(std::span<const HomeTab> tabs);
  // The layout with three tabs.
  void TestHomeUI(bool enableSearch);

  void SelectTab(HomeTab tab);
  // Slides the current panel out of the way, or back.
  void ActiveCurrentTab(bool isActive);

  // -1 for a tab that the layout doesn't have.
  int TabIndex(HomeTab tab) const;
  HomeTab CurrentTab() const { return m_currentTab; }
  const std::vector<HomeTabInfo>& AllTabInfos() const { return allTabInfos; }
  // Null on Home.
  engine::Node* CurrentRect() const { return m_currentRect; }

 private:
  engine::Node* Spawn(const std::string& path) const;
  void TransitionPanels(engine::Node* panel, int newIndex);

  engine::Node& m_content;
  engine::Ref<engine::Node> m_currentRect;
  std::vector<HomeTabInfo> allTabInfos;
  float m_canvasSizeDeltaX = 0;
  HomeTab m_currentTab = HomeTab::Home;
};

}  // namespace sonarra
