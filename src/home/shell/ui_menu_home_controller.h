#pragma once

#include "engine/app.h"
#include "engine/scene/component.h"
#include "home/shell/home_tab.h"

namespace sonarra {

class UIHomeNavigationBar;
class UIHomeTabController;

// Runs the home scene: its music, the rating offer and the change of tabs.
class UIMenuHomeController : public engine::Component {
 public:
  // Both hold from the first home scene on, in every scene.
  static inline engine::AppLocal<bool> IsTabSearchEnable{false};
  static inline engine::AppLocal<bool> IsSongCustomCover{false};
  static inline engine::AppLocal<HomeTab> FirstTabShow{HomeTab::Home};

  void OnSelectTab(HomeTab tab);
  // True when the popup was opened.
  bool CheckShowRateUs();
  void CheckShowAutoPopUp() { CheckShowRateUs(); }
  void ShowMatchingFailed();

 protected:
  void Awake() override;
  void Start() override;

 private:
  friend struct HomeLayout;

  static inline engine::AppLocal<int> m_CountOpenHomeScene{0};
  engine::Node* m_boardNavigation = nullptr;
  UIHomeTabController* m_tabController = nullptr;
  UIHomeNavigationBar* m_navigationBar = nullptr;
  engine::Node* m_btnHomeGroup = nullptr;
};

}  // namespace sonarra
