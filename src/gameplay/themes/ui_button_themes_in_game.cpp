/*
 * Builds one theme button, an icon with a selection frame and an ad badge, and reports a click
 * with the theme id it was given. Setup dresses the whole button, while SetupStatus switches the
 * frame alone.
 */
#include "gameplay/themes/ui_button_themes_in_game.h"

#include "core/widgets/kit.h"

namespace sonarra {

void UIButtonThemesInGame::Build(engine::Node& root) {
  const ui::Box box = ui::Box(root).Center(200, 200);
  auto& theme = box.Add<UIButtonThemesInGame>();
  theme.m_button = &box.Add<ui::Button>();
  theme.m_imgIcon = &kit::Picture(box.Child("Icon"));
  theme.m_objSelected = &kit::Edge(box.Child("Selected").Fill(-10), style::kCyan, 50, 7).GetNode();
  const ui::Box lock = box.Child("AdLock").Right(68, 8).Bottom(68, 8);
  kit::Pill(lock, style::kAd);
  kit::Icon(lock.Child("Icon").Fill(14), "video_library", style::kTextOnBright);
  theme.m_objAds = &lock.GetNode();
}

void UIButtonThemesInGame::SetupClickAction(std::function<void(int)> onClick, int id) {
  m_themeID = id;
  m_button->OnClick(*this, [this, onClick = std::move(onClick)] { onClick(m_themeID); });
}

// The badge follows the unlocked flag, not ownership, so the picker shows none on a theme lent by
// the song.
void UIButtonThemesInGame::Setup(engine::Sprite sprIcon, bool isUnLocked, bool isSelected) {
  m_imgIcon->SetSprite(sprIcon);
  m_objAds->SetActive(!isUnLocked);
  SetupStatus(isSelected);
}

}  // namespace sonarra
