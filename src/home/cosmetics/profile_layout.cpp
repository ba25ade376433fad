/*
 * Builds the profile popup, its avatar and frame tiles and the dialog for editing the name. Build
 * adds the popup component first, then passes it to one function per section, and each of these
 * creates nodes, connects the buttons and stores in the popup the pointers it will need later.
 * Tiles and the name dialog are not built here and then; the popup gets them as named builder
 * functions. Widgets that share a place are all created, and choosing between them is left to the
 * popup.
 */
#include "home/cosmetics/profile_layout.h"

#include <fmt/format.h>

#include "core/config/script_localization.h"
#include "core/popups/back_key.h"
#include "core/widgets/kit.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "home/cosmetics/in_use_mark.h"
#include "home/cosmetics/ui_pop_up_profile.h"

namespace sonarra {

using kit::Tone;
using ui::Box;
using Board = UIPopUpProfile::ProfileBoard;

namespace {

// Also the height of the top section, from which Build measures the offsets of the tabs and
// boards.
constexpr float kPortraitSize = 270;
constexpr float kWellRadius = 40;

// Returns the scrolled content rather than the board, since that is where the tiles have to go.
// Four columns take 4 * 196 + 3 * 16 + 2 * 16 = 864 units, which fits the dialog's width of 1000.
engine::Node& ItemGrid(Box board) {
  engine::Node& content = kit::Scroll(board, ui::Direction::Vertical).Content();
  content.Add<ui::Grid>(ui::GridStyle{.cell = {196, 196}, .spacing = {16, 12}, .columns = 4, .padding = 16});
  return content;
}

}  // namespace

void ProfileLayout::Build(engine::Node& root) {
  auto& popUp = root.Add<UIPopUpProfile>();
  kit::Panel(root, style::kDim, 0);
  const kit::DialogParts dialog = kit::Dialog(root, "Profile", {1000, 1580});
  kit::PopIn(dialog.card);
  popUp.SetCloseButton(dialog.close);
  // The back key takes the same way out as the close button. The handler refers to the popup,
  // which sits on the same node.
  root.Add<BackKey>([&popUp] { popUp.OnButtonClosePopUp(); });
  popUp.m_preEditName = {"UI_PopUp_ProfileEditName", EditName};
  popUp.m_preAvatar = {"AvatarItem", Item};
  popUp.m_preFrame = {"FrameItem", FrameItem};

  // The sections are stacked by hand: the tabs start 36 below the portrait, at 306, and the boards
  // 152 below it, at 422. The boards end 32 above the action buttons. A change to one height has
  // to be carried over to the sections below it.
  Identity(dialog.body.Child("Identity").Top(kPortraitSize), popUp);
  Tabs(dialog.body.Child("Tabs").Top(style::kSmallButtonHeight, kPortraitSize + 36), popUp);
  Boards(dialog.body.Child("Boards").SpanY(kPortraitSize + 152, style::kButtonHeight + 32), popUp);
  Actions(dialog.body.Child("Actions").Bottom(style::kButtonHeight), popUp);
}

void ProfileLayout::Identity(Box box, UIPopUpProfile& popUp) {
  const Box portrait = box.Child("Portrait").Left(kPortraitSize);
  kit::Glow(portrait.Child("Glow").Fill(-90), style::kPink.WithAlpha(0.3f));
  const kit::PortraitParts parts = kit::Portrait(portrait);
  popUp.m_imgAvatar = parts.avatar;
  popUp.m_imgFrame = parts.frame;

  const Box side = box.Child("Side").SpanX(kPortraitSize + 36, 0);
  // The name and the stars share the portrait's height of 270. The name covers 24 to 136 and the
  // stars, measured from the bottom, 164 to 240, which leaves 28 between them.
  const Box name = side.Child("Edit name").Top(112, 24);
  name.Add<ui::Button>(0.98f).OnClick(popUp, &UIPopUpProfile::OnButtonEditName);
  kit::Pill(name, style::kWell);
  // The right inset of 108 keeps a long name clear of the pencil, which takes 84 plus a margin of
  // 14. The text starts empty and may shrink to fit.
  popUp.m_txtDisplayName = &kit::Label(name.Child("Name").SpanX(36, 108), "", style::kRowTitle.Left().Shrink(0.64f));
  const Box pencil = name.Child("Pencil").Right(84, 14).CenterY(84);
  kit::Pill(pencil, style::kFeatured);
  kit::Icon(pencil.Child("Icon").Fill(20), "edit");

  const Box stars = side.Child("Stars").Left(400, 20).Bottom(76, 30);
  stars.Add<ui::Row>(ui::StackStyle{.spacing = 16});
  kit::Picture(stars.Child("Star").Center(68, 68), "UI/star");
  popUp.m_txtStar =
      &kit::Label(stars.Child("Count").Width(0), "0", style::kRowTitle.Size(52).Tint(style::kAmber)).FitWidth();
  kit::Label(stars.Child("Caption").Width(240), "in total", style::kQuiet.Left());
}

void ProfileLayout::Tabs(Box box, UIPopUpProfile& popUp) {
  kit::Pill(box, style::kWell);
  for (const auto& [board, caption] : {std::pair{Board::Avatar, "Avatars"}, {Board::Frame, "Frames"}}) {
    // The enum's value is used both as the tab's place and as its index in m_btnChangeTab. Value 0
    // covers the left half, from 0 to 0.5, and value 1 the right half, from 0.5 to 1; further
    // values would fall outside the strip.
    const int index = static_cast<int>(board);
    const Box tab = box.Child(caption).ShareX(index * 0.5f, (index + 1) * 0.5f);
    // The board is copied into the handler because the loop's own variable is gone by the time of
    // a tap.
    tab.Add<ui::Button>().OnClick(popUp, [&popUp, board = board] { popUp.OnButtonChangeTab(board); });
    // What is stored is the highlight and not the whole tab, so that switching it off leaves the
    // caption and the button in place.
    popUp.m_btnChangeTab[index] = &kit::Pill(tab.Child("Highlight"), style::kFeatured).GetNode();
    kit::Label(tab.Child("Caption"), caption, style::kRowTitle.Size(38));
  }
}

void ProfileLayout::Boards(Box box, UIPopUpProfile& popUp) {
  kit::Panel(box, style::kWell, kWellRadius);
  // Both boards fill the same area and neither is hidden here, so the popup has to show one at a
  // time. The 6 units at top and bottom keep scrolled tiles off the rounded well's edge.
  popUp.m_boardAvatar = &box.Child("AvatarBoard").SpanY(6, 6).GetNode();
  popUp.m_transAvatarList = &ItemGrid(*popUp.m_boardAvatar);
  popUp.m_boardFrame = &box.Child("FrameBoard").SpanY(6, 6).GetNode();
  popUp.m_transFrameList = &ItemGrid(*popUp.m_boardFrame);
}

void ProfileLayout::Actions(Box box, UIPopUpProfile& popUp) {
  // Gives the use button, the mark and the unlock button one and the same place, so only one of
  // the three should be visible at a time.
  const auto slot = [&](const char* name) { return box.Child(name).CenterX(520); };
  popUp.m_btnUse =
      &kit::Button(slot("Use"), Tone::Go, "Use", "check").OnClick(popUp, &UIPopUpProfile::OnButtonUseItem).GetNode();
  popUp.m_btnInUse = &InUseMark(slot("InUse"));
  popUp.m_btnUnlockAds = &kit::Button(slot("Unlock"), Tone::Ad, "Unlock", "video_library")
                              .OnClick(popUp, &UIPopUpProfile::OnButtonUnlockAdsItem)
                              .GetNode();

  kit::RoundButton(box.Child("Holiday").Right(104).CenterY(104), "card_giftcard").OnClick(popUp, [&popUp] {
    popUp.OnButtonUnlockEventXMas(UIPopUpProfile::kHolidayClosed);
  });
  // Starts hidden, like the guide bubble below, and stays so until the popup has a reason to show
  // it.
  const Box season = box.Child("Season").Left(112).CenterY(112).Hidden();
  popUp.m_btnUnlockEvent = &season.GetNode();
  popUp.m_iconEvent = &kit::Picture(season);

  const Box bubble = box.Child("Guide").Right(620).Top(92, -104).Pivot(0.92f, 0).Hidden();
  // A square of 32 turned by 45 degrees and set 12 below the bubble's edge, so that one corner
  // sticks out as its pointer. It has the bubble's colour, which makes the two look like one
  // shape.
  const Box tip = bubble.Child("Tip").Right(32, 36).Bottom(32, -12);
  tip->SetRotation(45);
  kit::Panel(tip, style::kText, 4);
  kit::Panel(bubble, style::kText, 30);
  // Only the text is handed to the popup; the hidden bubble is its parent.
  popUp.m_txtUnlockGuide =
      &kit::Label(bubble.Child("Text").SpanX(24, 24), "", style::kRowTitle.Size(34).Tint(style::kTextOnBright));
}

// Builds a tile with no item in it yet. The picture and the two marks are handed to the tile's
// component, which has to show or hide the marks, as both start out visible.
void ProfileLayout::Item(engine::Node& root) {
  const Box box = root;
  auto& item = box.Add<UIPopUpProfileItem>();
  box.Add<ui::Button>().OnClick(item, &UIPopUpProfileItem::OnButtonSelectItem);
  const Box selected = box.Child("Selected");
  kit::Panel(selected, style::kViolet.WithAlpha(0.3f), kWellRadius);
  kit::Edge(selected, style::kCyan, kWellRadius, 5);
  item.m_objSelected = &selected.GetNode();
  item.m_imgItem = &kit::Picture(box.Child("Picture").Fill(12));
  const Box inUse = box.Child("Worn").Right(58, 12).Bottom(58, 12);
  kit::Pill(inUse, style::kGo);
  kit::Icon(inUse.Child("Icon").Fill(9), "check", style::kTextOnBright);
  item.m_objInUse = &inUse.GetNode();
}

// A locked avatar's picture has a padlock of its own, but a locked frame is only a dim ring.
void ProfileLayout::FrameItem(engine::Node& root) {
  // Has to run first, because it adds the component that the next line looks up. Item itself sets
  // no m_objLock, so avatar tiles go without one.
  Item(root);
  root.Get<UIPopUpProfileItem>()->m_objLock =
      &kit::Icon(Box(root).Child("Lock").Center(64, 64), "lock", style::kQuietText).GetNode();
}

void ProfileLayout::EditName(engine::Node& root) {
  using Editor = UIPopUpProfileEditName;
  auto& popUp = root.Add<Editor>();
  const kit::DialogParts dialog = kit::Dialog(root, "Your name", {880, 620});
  // Clear of an on-screen keyboard.
  kit::PopIn(dialog.card.CenterY(620, 200));
  popUp.SetCloseButton(dialog.close);
  root.Add<BackKey>([&popUp] { popUp.OnButtonClosePopUp(); });
  popUp.m_displayNameInputField =
      &kit::Field(dialog.body.Child("NameField").Top(124, 12), ScriptLocalization::ENTER_YOUR_NAME(), "person");
  // Submitting from the keyboard and pressing the button below both lead to OnButtonSave, so any
  // check of the name belongs there.
  popUp.m_displayNameInputField->onSubmit.Connect(popUp, &Editor::OnButtonSave);
  // The number comes from the editor's own limit, so that the text can't drift away from it.
  kit::Label(dialog.body.Child("Rule").Top(50, 160), fmt::format("Up to {} letters and digits", Editor::m_maxLength),
             style::kQuiet);
  kit::Button(dialog.body.Child("Save").CenterX(420).Bottom(style::kButtonHeight), Tone::Go, "Save")
      .OnClick(popUp, &Editor::OnButtonSave);
}

}  // namespace sonarra
