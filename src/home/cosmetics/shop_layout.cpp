/*
 * Builds the shop for in-game themes: a strip of tabs above two pages, one with the themes and one
 * with a note that there is no promotion. The themes page has, from top to bottom, a phone-shaped
 * preview, a row that scrolls sideways and the action buttons. The pages are made before the tabs,
 * because the tab view needs both as its contents. The shop component receives pointers to the
 * widgets it has to update, and a builder for the theme buttons that go into the row.
 */
#include "home/cosmetics/shop_layout.h"

#include "core/widgets/kit.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "gameplay/themes/ui_button_themes_in_game.h"
#include "home/cosmetics/in_use_mark.h"
#include "home/cosmetics/ui_pop_up_shop_themes_in_game.h"

namespace sonarra {

using kit::Tone;
using ui::Box;
using Shop = UIPopUpShopThemesInGame;

namespace {

constexpr float kPreviewRadius = 56;
constexpr float kRowHeight = 240;

// The largest upright phone screen that fits into its parent.
class PhoneShaped : public engine::Component {
 protected:
  // Takes the full height unless the width is too small for it. A room of 900 by 1200 gives 675 by
  // 1200, while one of 450 by 1200 gives 450 by 800. The size is worked out again at each layout,
  // so it follows the parent.
  void OnLayout() override {
    constexpr float kAspect = 9.0f / 16;
    const engine::Vec2 room = Parent().Size();
    const float height = std::min(room.y, room.x / kAspect);
    Box(*this).Center(height * kAspect, height);
  }
};

}  // namespace

void ShopLayout::Build(engine::Node& root) {
  auto& shop = root.Add<Shop>();
  const Box screen = root;
  const Box themes = screen.Child("ThemesPage").SpanY(style::kHeaderHeight, 0);
  const Box promotion = screen.Child("PromotionPage").SpanY(style::kHeaderHeight, 0).Hidden();
  kit::EmptyNote(promotion, "card_giftcard", "There is no promotion right now. Come back another day!");
  Tabs(screen.Child("Tabs").Top(style::kHeaderHeight), themes, promotion);

  constexpr float kActionsGap = 64;
  // The page is stacked from the bottom: a gap of 64, the buttons, 24 more, the row of 240,
  // another 20 and then the preview. The preview's lower inset is built from the same constants,
  // so changing one of them moves everything above it.
  constexpr float kRowGap = kActionsGap + style::kButtonHeight + 24;
  Preview(themes.Child("Preview").SpanX(style::kMargin, style::kMargin).SpanY(12, kRowGap + kRowHeight + 20), shop);
  shop.m_row = &kit::Scroll(themes.Child("Row").Bottom(kRowHeight, kRowGap), ui::Direction::Horizontal);
  shop.m_row->Content().Add<ui::Row>(ui::StackStyle{.spacing = 24, .padding = style::kMargin, .fitContent = true});
  shop.m_preButtonThemes = {"ThemeButton", UIButtonThemesInGame::Build};
  Actions(themes.Child("Actions").Bottom(style::kButtonHeight, kActionsGap), shop);
}

void ShopLayout::Tabs(Box strip, engine::Node& themes, engine::Node& promotion) {
  auto& view = strip.Add<UIShopTabView>();
  strip.Add<ui::Row>(ui::StackStyle{.spacing = 24, .align = ui::Align::Center});
  view.m_colorOn = style::kText;
  view.m_colorOff = style::kQuietText;
  // The order here has to match the loop below, which fills m_tabs and m_txtTabs: Themes is index
  // 0 and Promotion is index 1 in all three.
  view.m_tabContents = {&themes, &promotion};
  for (const auto& [caption, onClick] :
       {std::pair{"Themes", &UIShopTabView::OnTabThemes}, {"Promotion", &UIShopTabView::OnTabPromotion}}) {
    const Box tab = strip.Child(caption).Center(0, 0);
    tab.Add<ui::Button>().OnClick(view, onClick);
    // The highlight lies beneath the cover, and it is the cover that m_tabs receives. Hiding a
    // cover therefore makes its tab look chosen. The inset of 2 keeps the highlight from showing
    // around the cover's edge.
    kit::Pill(tab.Child("Highlight").Fill(2), style::kFeatured);
    view.m_tabs.push_back(&kit::Pill(tab.Child("Cover"), style::kCard));
    view.m_txtTabs.push_back(&kit::Label(tab.Child("Caption"), caption, style::kRowTitle));
  }
}

void ShopLayout::Preview(Box board, Shop& shop) {
  shop.m_boardPreview = &board.GetNode();
  const Box phone = board.Child("Phone");
  phone.Add<PhoneShaped>();
  // A soft violet shape on the phone node itself, which serves as a glow behind the picture.
  phone.Add<ui::Image>(engine::Shape{.radius = kPreviewRadius, .softness = 200}, style::kViolet.WithAlpha(0.55f));
  shop.m_imgPreview = &phone.Child("Picture").Add<ui::Image>();
  shop.m_imgPreview->SetShape({.radius = kPreviewRadius});
  // The edge lies 4 outside the picture, so its radius is 4 larger as well, to keep the two curves
  // parallel.
  kit::Edge(phone.Child("Edge").Fill(-4), style::kFeatured, kPreviewRadius + 4, 8);
  const Box plate = phone.Child("Plate").CenterX(380).Bottom(96, 32);
  kit::Pill(plate, style::kDim);
  shop.m_txtName = &kit::Label(plate.Child("Name").SpanX(24, 24), "", style::kRowTitle.Size(50));
}

void ShopLayout::Actions(Box row, Shop& shop) {
  row.Add<ui::Row>(ui::StackStyle{.spacing = 32, .align = ui::Align::Center});
  // Builds one button and returns its node, which is what the shop needs to show or hide it. The
  // caption is also the child's name.
  const auto button = [&](Tone tone, const char* caption, const char* icon, float width, void (Shop::*onClick)()) {
    return &kit::Button(row.Child(caption).Width(width), tone, caption, icon).OnClick(shop, onClick).GetNode();
  };
  // The row follows the order of creation. The mark and Play fit side by side in 380 + 32 + 440 =
  // 852 units, while Use and Unlock are wider, at 560 each. All four start out visible, so the
  // shop has to pick which ones to show.
  shop.m_btnInUse = &InUseMark(row.Child("InUse").Width(380));
  shop.m_btnPlay = button(Tone::Go, "Play", "play_arrow", 440, &Shop::OnButtonPlay);
  shop.m_btnUse = button(Tone::Go, "Use", "check", 560, &Shop::OnButtonUse);
  shop.m_btnUnlockAds = button(Tone::Ad, "Unlock", "video_library", 560, &Shop::OnButtonUnlockAds);
}

}  // namespace sonarra
