/*
 * Sizes the tab bar to the canvas, moves its highlight and recolours it when the home theme
 * changes. Setup must come first, since it computes the two button sizes that SelectTab and
 * QuickSelectTab use, and gives each button its tab and controller. A tap goes from the button to
 * the home controller, which calls SelectTab here and then changes the panel.
 */
#include "home/shell/ui_home_navigation_bar.h"

#include "core/config/game_config.h"
#include "core/events/event_dispatcher.h"
#include "core/widgets/kit.h"
#include "core/widgets/layout_helpers.h"
#include "engine/tween/tween.h"
#include "home/cosmetics/cosmetic_catalogues.h"
#include "home/shell/home_widgets.h"
#include "home/shell/ui_menu_home_controller.h"

namespace sonarra {

using engine::Vec2;

void UIHomeNavigationBarItem::Setup(UIMenuHomeController& controller, const HomeTabInfo& info, engine::Sprite icon,
                                    engine::Node& background, Vec2 size) {
  m_rectBg = &background;
  homeController = &controller;
  tab = info.Tab;
  imgTabIcon->SetSprite(icon);
  txtTabName->SetText(info.TabName);
  GetNode().SetName(info.TabName);
  // Needs the background set above, because SetSelected resizes it along with the button.
  SetSelected(false, size, 0);
  if (tab == HomeTab::Home && UIHomeTweenTarget::Instance()) UIHomeTweenTarget::Instance()->SetBtnHome(GetNode());
}

void UIHomeNavigationBarItem::SetSelected(bool isSelected, Vec2 size, float duration) {
  // Stops the tweens of an earlier selection, which would otherwise pull the same parts towards
  // their old targets.
  for (const engine::Node* part : {m_rectButton, m_rectBg, m_objIcon, m_txtMask}) tween::Kill(*part);
  const tween::Tween steps[] = {
      tween::SizeDelta(*m_rectButton, size, duration),
      tween::SizeDelta(*m_rectBg, size, duration),
      tween::SizeDelta(*m_txtMask, isSelected ? SIZE_TEXT_ACTIVE : Vec2(0), duration),
      tween::Scale(*m_objIcon, isSelected ? SIZE_ICON_ACTIVE : Vec2(1), duration),
      tween::Move(*m_objIcon, isSelected ? ICON_POSITION_ACTIVE : Vec2(0), duration),
      tween::Tint(*imgTabIcon, isSelected ? style::kText : style::kQuietText, duration),
  };
  if (duration > 0) return;
  // With a duration of 0 the steps are finished here, so the new state holds when the call
  // returns.
  for (const tween::Tween& step : steps) step.Complete();
}

void UIHomeNavigationBarItem::OnClickTab() { homeController->OnSelectTab(tab); }

void UIHomeNavigationBar::OnEnable() {
  RegisterListener(*this, TonkaraEventID::On_Changed_HomeTheme, &UIHomeNavigationBar::OnChangedHomeTheme);
}

void UIHomeNavigationBar::OnDisable() {
  RemoveListener(*this, TonkaraEventID::On_Changed_HomeTheme, &UIHomeNavigationBar::OnChangedHomeTheme);
}

void UIHomeNavigationBar::Setup(UIMenuHomeController& homeController, const std::vector<HomeTabInfo>& tabInfos) {
  const float others = tabInfos.size() - 1.0f;
  // One wide button, the others and the gaps fill the canvas exactly. For 1080 and five tabs,
  // (1080 + 2 * 4) / (1.5 + 4) is about 197.8, and the selected button gets about 296.7.
  m_normalSize = {(GameConfig::CanvasWidth() - SPACING * others) / (m_selectedSizeScale + others), NAV_BUTTON_HEIGHT};
  m_selectedSize = {m_selectedSizeScale * m_normalSize.x, NAV_BUTTON_HEIGHT};
  m_selectedRect->SetSize(m_selectedSize);

  for (std::size_t i = 0; i < m_uiNavs.size(); ++i) {
    const bool isUsed = i < tabInfos.size();
    // Buttons beyond the tab list are switched off together with their backs.
    m_uiNavs[i]->SetActive(isUsed);
    m_rectIcons[i]->SetActive(isUsed);
    if (isUsed)
      m_uiNavs[i]->Setup(homeController, tabInfos[i], GetTabIcon(tabInfos[i].Tab), *m_rectIcons[i], m_normalSize);
  }

  const ThemeBlendModel* skin = BlendTextureDatabase::Instance().GetTheme(0);
  if (!skin) return;
  m_longDetail->Init(skin->longNavDetail);
  m_shortDetail->Init(skin->shortNavDetail);
  for (const UIHomeNavigationBarItem* item : m_uiNavs) item->TxtTabName().SetColor(skin->tabColor);
}

void UIHomeNavigationBar::OnChangedHomeTheme() {
  const ThemeBlendModel* skin = BlendTextureDatabase::Instance().GetTheme(0);
  if (!skin) return;
  m_longDetail->ChangeSprite(skin->longNavDetail);
  m_shortDetail->ChangeSprite(skin->shortNavDetail);
  for (const UIHomeNavigationBarItem* item : m_uiNavs)
    tween::Tint(item->TxtTabName(), skin->tabColor, UIImageBlender::BLEND_DURATION);
}

void UIHomeNavigationBar::SelectTab(int currentIndex, int newIndex) {
  // TabIndex gives -1 for a tab the layout lacks; one such index leaves the whole bar as it is.
  if (!HasItem(currentIndex) || !HasItem(newIndex)) return;
  m_uiNavs[currentIndex]->SetSelected(false, m_normalSize, NAV_TWEEN_DURATION);
  m_uiNavs[newIndex]->SetSelected(true, m_selectedSize, NAV_TWEEN_DURATION);
  tween::Kill(*m_selectedRect);
  tween::MoveX(*m_selectedRect, HighlightX(newIndex), NAV_TWEEN_DURATION);
}

// Deselects nothing, so it relies on Setup having just left the buttons unselected.
void UIHomeNavigationBar::QuickSelectTab(int index) {
  if (!HasItem(index)) return;
  m_uiNavs[index]->SetSelected(true, m_selectedSize, 0);
  m_selectedRect->SetX(HighlightX(index));
}

engine::Sprite UIHomeNavigationBar::GetTabIcon(HomeTab tab) const {
  if (tab == HomeTab::Shop) return m_iconShop;
  if (tab == HomeTab::LeaderBoard) return m_iconLeaderboard;
  if (tab == HomeTab::Search) return m_iconSearch;
  // Home is also the fallback for a value not named above.
  return tab == HomeTab::PK ? m_iconPK : m_iconHome;
}

}  // namespace sonarra
