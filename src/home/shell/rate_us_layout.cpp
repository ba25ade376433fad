
/*
 * Builds the rating popup: a row of stars, a feedback field and buttons to submit or never be
 * asked again. The widgets hold no logic and pass their events to the one UIPopUpRateUs on the
 * root.
 */
#include "core/popups/back_key.h"
#include "core/widgets/kit.h"
#include "engine/ui/input_field.h"
#include "home/shell/ui_pop_up_rate_us.h"

namespace sonarra {

void UIPopUpRateUs::Build(engine::Node& root) {
  constexpr int kStars = 5;
  auto& popUp = root.Add<UIPopUpRateUs>();
  const kit::DialogParts dialog = kit::Dialog(root, "Enjoying Sonarra?", {940, 960});
  dialog.close->OnClick(popUp, &UIPopUpRateUs::OnButtonCancel);
  // The back key takes the same way out as the close button.
  root.Add<BackKey>([&popUp] { popUp.OnButtonCancel(); });
  const ui::Box body = dialog.body;
  kit::Label(body.Child("Prompt").Top(56), "Tap a star to rate the game");
  for (int stars = 1; stars <= kStars; ++stars) {
    // The offsets run from -320 to 320 around the third star; at 140 wide and 160 apart,
    // neighbours leave a gap of 20.
    const ui::Box star = body.Child("Star" + std::to_string(stars)).Top(140, 90).CenterX(140, (stars - 3) * 160.0f);
    kit::Picture(star, "UI/star");
    kit::PopIn(star, 0.06f * stars);
    // The number is captured by value, so each button keeps its own.
    star.Add<ui::Button>(0.85f).OnClick(popUp, [&popUp, stars] { popUp.OnButtonStar(stars); });
  }
  kit::Label(body.Child("Or").Top(48, 280), "Or tell us what could be better", style::kQuiet);
  kit::Field(body.Child("Feedback").Top(112, 346), "Your feedback", "edit")
      .onValueChanged.Connect(popUp, &UIPopUpRateUs::OnReviewChanged);
  kit::Button(body.Child("Submit").CenterX(460).Top(style::kButtonHeight, 500), kit::Tone::Go, "Submit")
      .OnClick(popUp, &UIPopUpRateUs::OnButtonSubmit);
  kit::TextButton(body.Child("Never").CenterX(460).Bottom(style::kSmallButtonHeight), "Don't ask again")
      .OnClick(popUp, &UIPopUpRateUs::OnButtonNever);
}

}  // namespace sonarra
