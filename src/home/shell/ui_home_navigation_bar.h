/*
 * Declares the tab bar and its buttons. HomeLayout, a friend, fills in the widget pointers while
 * building; Setup then supplies the tabs, the sizes and each button's controller. The bar keeps no
 * record of the selected tab, so SelectTab is told both the old and the new index.
 */
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "home/shell/ui_home_tab_controller.h"

namespace sonarra {

class UIImageBlender;
class UIMenuHomeController;

class UIHomeNavigationBarItem : public engine::Component {
 public:
  static constexpr engine::Vec2 SIZE_TEXT_ACTIVE{0, 80};
  static constexpr engine::Vec2 SIZE_ICON_ACTIVE{1.42f, 1.42f};
  // Measured from the icon's parent, which holds the resting offset.
  static constexpr engine::Vec2 ICON_POSITION_ACTIVE{0, 65};

  void Setup(UIMenuHomeController& controller, const HomeTabInfo& info, engine::Sprite icon, engine::Node& background,
             engine::Vec2 size);
  // At once, for a duration of 0.
  void SetSelected(bool isSelected, engine::Vec2 size, float duration);
  void OnClickTab();
  ui::Text& TxtTabName() const { return *txtTabName; }

 private:
  friend struct HomeLayout;

  engine::Node* m_rectButton = nullptr;
  engine::Node* m_objIcon = nullptr;
  engine::Node* m_txtMask = nullptr;
  ui::Image* imgTabIcon = nullptr;
  ui::Text* txtTabName = nullptr;
  // This and the controller are null until Setup, which has to run before SetSelected or a click.
  engine::Node* m_rectBg = nullptr;
  UIMenuHomeController* homeController = nullptr;
  HomeTab tab = HomeTab::Home;
};

// The tab bar. The selected button is wider than the rest, and the only one with a caption.
class UIHomeNavigationBar : public engine::Component {
 public:
  static constexpr float NAV_TWEEN_DURATION = UIHomeTabController::NAV_TWEEN_DURATION;
  // Negative, so neighbours overlap by 2.
  static constexpr float SPACING = -2;
  static constexpr float NAV_BUTTON_HEIGHT = 193;

  // Leaves every button unselected.
  void Setup(UIMenuHomeController& homeController, const std::vector<HomeTabInfo>& tabInfos);
  void SelectTab(int currentIndex, int newIndex);
  void QuickSelectTab(int index);
  engine::Sprite GetTabIcon(HomeTab tab) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct HomeLayout;

  // The signed size lets an index of -1 be compared correctly.
  bool HasItem(int index) const { return index >= 0 && index < std::ssize(m_uiNavs); }
  // The highlight's centre, with the buttons before it at normal width. For index 2 of five on a
  // 1080 canvas: 148.4 + 2 * 195.8 = 540, the middle.
  float HighlightX(int index) const { return m_selectedSize.x / 2 + index * (m_normalSize.x + SPACING); }
  void OnChangedHomeTheme();

  engine::Sprite m_iconShop;
  engine::Sprite m_iconLeaderboard;
  engine::Sprite m_iconHome;
  engine::Sprite m_iconPK;
  engine::Sprite m_iconSearch;
  // Runs in step with m_rectIcons: the same index means the same tab.
  std::vector<UIHomeNavigationBarItem*> m_uiNavs;
  std::vector<engine::Node*> m_rectIcons;
  UIImageBlender* m_longDetail = nullptr;
  UIImageBlender* m_shortDetail = nullptr;
  engine::Node* m_selectedRect = nullptr;
  float m_selectedSizeScale = 1.5f;
  engine::Vec2 m_normalSize{0, 0};
  engine::Vec2 m_selectedSize{0, 0};
};

}  // namespace sonarra
