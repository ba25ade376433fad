/*
 * Answers the store's rating flow with a sheet drawn over the game. The flow takes two steps:
 * RequestReviewFlow gives out an info text while the device is online, and LaunchReviewFlow opens
 * the sheet only when handed that same text. ShowSheet builds the dialog and ties its stars and
 * buttons to a Sheet, whose Leave closes it and reports back.
 */
#include "services/review/house_review.h"

#include <array>

#include "ads/sdk/review_sdk.h"
#include "core/widgets/kit.h"
#include "engine/device.h"
#include "services/ads/house_ad_screens.h"

namespace sonarra::house_review {
namespace {

using ui::Box;

constexpr int kStars = 5;
constexpr char kReviewInfo[] = "house";

// The store's sheet: stars to tap, then Submit, or Not now. Either way the flow has run.
class Sheet : public engine::Component {
 public:
  explicit Sheet(std::function<void(bool)> done) : m_done(std::move(done)) {}

  // Redraws all the stars, so choosing 2 after 4 empties the third and fourth again. The first
  // choice is what enables Submit.
  void Choose(int stars) {
    for (int i = 0; i < kStars; ++i) m_stars[i]->SetSprite(kit::IconSprite(i < stars ? "star" : "star_border"));
    m_submit->SetInteractable(true);
  }

  void Leave() {
    GetNode().Destroy();
    // The callback is moved out before it runs, so a second Leave has nothing left to report.
    if (const auto done = std::exchange(m_done, {})) done(true);
  }

  // ShowSheet fills these as it builds the dialog. Choose uses them unchecked, so all must be set
  // before the first tap.
  std::array<ui::Image*, kStars> m_stars{};
  ui::Button* m_submit = nullptr;

 private:
  std::function<void(bool)> m_done;
};

void ShowSheet(std::function<void(bool)> done) {
  const Box canvas = house_ads::CoverCanvas("StoreReview");
  const engine::Color dim = engine::kBlack.WithAlpha(0.6f);
  kit::Panel(canvas.Child("Dim").Fill(), {dim, dim}, 0);
  // Sits on the canvas itself, so that when Leave destroys its own node the dimming and the dialog
  // go too.
  auto& sheet = canvas.Add<Sheet>(std::move(done));
  const kit::DialogParts dialog = kit::Dialog(canvas.Child("Sheet"), "Rate Sonarra", {920, 900}, false);
  kit::PopIn(dialog.card);
  const Box body = dialog.body;
  kit::Picture(body.Child("Logo").CenterX(150).Top(150), "UI/logo");
  kit::Label(body.Child("Prompt").Top(56, 180), "Tell others what you think of it", style::kQuiet);
  for (int stars = 1; stars <= kStars; ++stars) {
    // Spaced 150 apart around the third star: the first lies at -300, the third at 0 and the fifth
    // at 300.
    const Box star = body.Child("StoreStar" + std::to_string(stars)).Top(120, 270).CenterX(120, (stars - 3) * 150.0f);
    sheet.m_stars[stars - 1] = &kit::Icon(star, "star_border", style::kAmber);
    star.Add<ui::Button>(0.85f).OnClick(sheet, [&sheet, stars] { sheet.Choose(stars); });
  }
  sheet.m_submit =
      &kit::Button(body.Child("Submit").CenterX(460).Bottom(style::kButtonHeight, 100), kit::Tone::Go, "Submit")
           .OnClick(sheet, &Sheet::Leave);
  sheet.m_submit->SetInteractable(false);
  kit::TextButton(body.Child("NotNow").CenterX(460).Bottom(80), "Not now").OnClick(sheet, &Sheet::Leave);
}

class Store : public sdk::ReviewSdk {
 public:
  void RequestReviewFlow(std::function<void(std::optional<std::string>)> done) override {
    done(engine::GetDevice().IsReachable() ? std::optional<std::string>(kReviewInfo) : std::nullopt);
  }
  void LaunchReviewFlow(const std::string& reviewInfo, std::function<void(bool)> done) override {
    if (reviewInfo != kReviewInfo) return done(false);
    ShowSheet(std::move(done));
  }
};

}  // namespace

void Install() { sdk::ReviewSdk::Installed = std::make_shared<Store>(); }

}  // namespace sonarra::house_review
