/*
 * Lays out the two popups that send a player to a store page. ForceUpdate makes its own canvas and
 * leaves the title and message blank for Setup to fill, while UpdateGame builds on the root it is
 * given, with fixed words and ways to close it. Both use Announcement for the emblem and message,
 * and wire their buttons to the popup component on the root.
 */
#include "core/boot/update_layout.h"

#include "core/boot/update_pop_ups.h"
#include "core/popups/back_key.h"
#include "core/widgets/kit.h"
#include "engine/ui/canvas.h"

namespace sonarra {
namespace {

using ui::Box;

constexpr engine::Vec2 kDialogSize{880, 960};

// The game's emblem with a badge, over a message.
ui::Text& Announcement(Box body, std::string_view icon, std::string_view message) {
  const Box emblem = body.Child("Emblem").CenterX(300).Top(300, 20);
  kit::Glow(emblem.Child("Glow").Fill(-130), style::kViolet.WithAlpha(0.6f));
  kit::Picture(emblem.Child("Logo"), "UI/logo");
  const Box badge = emblem.Child("Badge").Right(124, -44).Bottom(124, -24);
  // Reaches 8 past the badge on each side, so the disc of 124 gets a ring of the card's colour
  // that sets it off from the logo.
  kit::Pill(badge.Child("Rim").Fill(-8), style::kCard);
  kit::Pill(badge.Child("Disc"), style::kGold);
  kit::Icon(badge.Child("Icon").Fill(24), icon, style::kTextOnBright);
  kit::Pulse(badge, 1.1f);
  return kit::Label(body.Child("Message").SpanY(370, 160), message, style::kBody.Wrapped());
}

}  // namespace

void UpdateLayout::ForceUpdate(engine::Node& root) {
  auto& popUp = root.Add<UIPopUpForceUpdate>();
  const Box canvas = ui::Canvas::Create(root, "Canvas", style::layer::kUpdate);
  kit::Panel(canvas.Child("Dim"), style::kDim, 0);
  const kit::DialogParts dialog = kit::Dialog(canvas.Child("Dialog"), "", kDialogSize, false);
  kit::PopIn(dialog.card);
  popUp.m_txtTitle = dialog.title;
  popUp.m_txtMessage = &Announcement(dialog.body, "download", "");

  const Box buttons = dialog.body.Child("Buttons").Bottom(style::kButtonHeight);
  buttons.Add<ui::Row>(ui::StackStyle{.spacing = 24});
  // The node is kept because Setup hides it for a forced update, and the popup's Update reads that
  // state to decide whether the back key counts.
  popUp.m_btnCancel = &kit::Button(buttons.Child("Cancel").Width(280), kit::Tone::Quiet, "Later")
                           .OnClick(popUp, &UIPopUpForceUpdate::OnButtonCancel)
                           .GetNode();
  kit::Button(buttons.Child("Update").Flex(), kit::Tone::Go, "Update", "system_update")
      .OnClick(popUp, &UIPopUpForceUpdate::OnButtonUpdate);
}

void UpdateLayout::UpdateGame(engine::Node& root) {
  auto& popUp = root.Add<UIPopUpUpdateGame>();
  // The popup can be captured by reference because it sits on the same node as the key.
  root.Add<BackKey>([&popUp] { popUp.ClosePopUp(false, true); });
  const kit::DialogParts dialog = kit::Dialog(root, "Our new game", kDialogSize);
  popUp.SetCloseButton(dialog.close);
  Announcement(dialog.body, "celebration", "The makers of Sonarra have a new game out. Come and play!");
  kit::Button(dialog.body.Child("Update").CenterX(520).Bottom(style::kButtonHeight), kit::Tone::Go, "Get it",
              "open_in_new")
      .OnClick(popUp, &UIPopUpUpdateGame::OnButtonUpdate);
}

}  // namespace sonarra
