/*
 * Builds the debug settings screen and the round button tied to it. Editor puts a GMManager on the
 * root, lays out a header above a scrolling column, and hands the manager that column with three
 * named row builders. EditorButton gives its UIButtonGMTool the editor's template and sends clicks
 * to it. The manager's members must be filled here, as they are its only link to this layout.
 */
#include "core/debug/debug_layout.h"

#include "core/debug/gm_manager.h"
#include "core/popups/back_key.h"
#include "core/widgets/kit.h"

namespace sonarra {
namespace {

using ui::Box;

constexpr float kPadding = 32;
constexpr float kRowRadius = 32;

// Draws the card and its edge with one radius so that their corners match, then returns the row
// for the caller to add children to.
Box RowCard(Box row, float height) {
  kit::Panel(row.Fill().Height(height), style::kCard, kRowRadius);
  kit::Edge(row, style::kCardEdge, kRowRadius);
  return row;
}

void HeaderRow(engine::Node& root) {
  const Box row = Box(root).Fill().Height(96);
  // The caption is empty in all three kinds of row, so its text has to be set on each row made
  // from a builder.
  kit::Label(row.Child("Caption").SpanX(kPadding, 0).Bottom(64), "", style::kRowTitle.Left().Tint(style::kAmber));
  kit::Pill(row.Child("Mark").Left(10, 4).Bottom(44, 10), style::kGold);
}

void SwitchRow(engine::Node& root) {
  constexpr float kSwitchWidth = 144;
  const Box row = RowCard(root, 124);
  // The right inset is 144 + 2 * 32 = 208. The switch covers 32 to 176 from the right edge, so a
  // long caption still ends 32 short of it.
  kit::Label(row.Child("Caption").SpanX(kPadding, kSwitchWidth + 2 * kPadding), "", style::kBody.Left());
  kit::Switch(row.Child("Switch").Right(kSwitchWidth, kPadding).CenterY(80));
}

void InputRow(engine::Node& root) {
  const Box row = RowCard(root, 196);
  // Of the row's 196, the caption takes 18 to 74 from the top and the field below takes 86 to 174,
  // which leaves 12 between them.
  kit::Label(row.Child("Caption").SpanX(kPadding, kPadding).Top(56, 18), "", style::kBody.Left());
  kit::Field(row.Child("Input").SpanX(24, 24).Bottom(88, 22), "Empty");
}

}  // namespace

void DebugLayout::Editor(engine::Node& root) {
  auto& editor = root.Add<GMManager>();
  // The handler keeps a reference to the manager. Both sit on the same root, so the manager must
  // not be removed while the back key stays.
  root.Add<BackKey>([&editor] { editor.ClosePopUp(false, true); });
  // The ground covers the whole root, while the header and list are placed within the safe area.
  const Box screen = kit::SafeArea(kit::Ground(Box(root).Fill()));
  editor.SetCloseButton(kit::Header(screen, "Debug settings", true).back);

  // The top inset equals the header's height, so the list begins where the header ends.
  const Box list = screen.Child("List").SpanX(style::kMargin, style::kMargin).SpanY(style::kHeaderHeight, 0);
  editor.m_contentParent = &kit::Scroll(list, ui::Direction::Vertical).Content();
  // With fitContent the column's size follows its rows, which gives the scroll its full length as
  // rows are added.
  editor.m_contentParent->Add<ui::Column>(ui::StackStyle{.spacing = 16, .padding = 24, .fitContent = true});
  editor.m_lable = {"HeaderRow", HeaderRow};
  editor.m_toggle = {"SwitchRow", SwitchRow};
  editor.m_inputField = {"InputRow", InputRow};
}

UIButtonGMTool& DebugLayout::EditorButton(Box box) {
  ui::Button& button = kit::RoundButton(box, "bug_report");
  auto& tool = box.Add<UIButtonGMTool>();
  // Set before the click is connected, so a press finds the template in place.
  tool.m_prefabGMTool = EditorTemplate();
  button.OnClick(tool, &UIButtonGMTool::OnButtonGMTool);
  return tool;
}

}  // namespace sonarra
