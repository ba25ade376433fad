#pragma once

#include <map>
#include <vector>

#include "core/popups/ui_pop_up.h"
#include "engine/render/sprite.h"

namespace sonarra {

class UIButtonThemesInGame;

// The Shop tab. It shares the stored theme with the picker on the start tile.
class UIPopUpShopThemesInGame : public UIPopUp {
 public:
  void UpdateView() override;

  void OnSelectThemes(int id);
  void OnButtonUse();
  void OnButtonUnlockAds();
  void OnButtonPlay();

 private:
  friend struct ShopLayout;

  void ScalePreview();
  void GetThemesID();
  void CreateButton();
  void UpdateButtonView();
  void UpdatePreview();
  void ChangeThemesUsing();
  void UpdateButtonTextures();
  void OnThemeEarned(int id);
  engine::Routine IEMoveScrollToCurrentThemes();

  ui::Image* m_imgPreview = nullptr;
  ui::Text* m_txtName = nullptr;
  engine::Node* m_boardPreview = nullptr;
  ui::ScrollView* m_row = nullptr;
  engine::Template m_preButtonThemes;
  engine::Node* m_btnUse = nullptr;
  engine::Node* m_btnInUse = nullptr;
  engine::Node* m_btnUnlockAds = nullptr;
  engine::Node* m_btnPlay = nullptr;

  std::map<int, UIButtonThemesInGame*> m_dicButtonThemes;
  std::map<int, engine::Sprite> m_dicTexturePreview;
  int m_currentThemesSelected = 0;
  int m_currentThemeUsing = 0;
};

// The shop's strip of tabs. A tab's own picture covers the highlight behind it, so the open tab's is made clear.
class UIShopTabView : public engine::Component {
 public:
  static constexpr int kThemes = 0;
  static constexpr int kPromotion = 1;

  void EnableTab(int indexTab, bool isEnable);
  // Leaves the tab before it enabled.
  void SelectTab(int indexTab);
  void OnTabThemes() { SwitchTo(kThemes); }
  void OnTabPromotion() { SwitchTo(kPromotion); }

 protected:
  void Start() override;

 private:
  friend struct ShopLayout;

  void SwitchTo(int indexTab);

  std::vector<ui::Image*> m_tabs;
  std::vector<ui::Text*> m_txtTabs;
  std::vector<engine::Node*> m_tabContents;
  engine::Color m_colorOn;
  engine::Color m_colorOff;
  int m_currentTab = kThemes;
};

}  // namespace sonarra
