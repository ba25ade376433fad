/*
 * Builds the screens of the game's own ads: the full-screen ad, the consent form and the banner
 * and rectangle views. The first two lie on a canvas with a Covering, which pauses the game until
 * that canvas goes; the views start hidden on the persistent root. ShowFullScreenAd lays out the
 * nodes and hands them to a FullScreenAd, whose Update counts the time, gives the reward and
 * reveals the buttons. The buttons that leave destroy the canvas first and then call back.
 */
#include "services/ads/house_ad_screens.h"

#include "core/widgets/kit.h"
#include "engine/device.h"
#include "engine/frame_time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace sonarra::house_ads {
namespace {

using engine::Vec2;
using ui::Box;

constexpr Vec2 kMRecSizeDp{300, 250};

// Pauses the game for as long as it is on screen.
struct Covering : engine::Component {
  // Tied to the component's own life, so the buttons only destroy the canvas and don't have to
  // resume the game themselves.
  void OnEnable() override { engine::App::Current().Cover(); }
  void OnDisable() override { engine::App::Current().Uncover(); }
};

void AdMark(Box box) {
  kit::Panel(box, style::kGold, 14);
  kit::Label(box, "Ad", style::kCaption.Tint(style::kTextOnBright));
}

// One component serves both kinds of ad: with a collect node it counts to the reward, without one
// to the close button. Update uses bar, status and close unchecked, so they must be set before its
// first run.
class FullScreenAd : public engine::Component {
 public:
  std::function<void()> onReward;
  ui::Image* bar = nullptr;
  ui::Text* status = nullptr;
  engine::Node* close = nullptr;
  engine::Node* collect = nullptr;

 protected:
  void Update() override {
    m_shown += engine::Time::DeltaOf(GetNode());
    const float length = collect ? kSecondsToReward : kSecondsBeforeClose;
    // Rounded up, so 4.2 seconds left reads as 5 and 0 comes only when the full time has passed.
    const int left = static_cast<int>(std::ceil(length - m_shown));
    bar->SetFillAmount(m_shown / length);
    // Everything below runs again in each frame after the countdown, so it must bear repeating.
    if (left > 0) return status->SetText((collect ? "Reward in " : "Close in ") + std::to_string(left));
    status->SetText(collect ? "Reward earned" : "");
    close->SetActive(true);
    if (collect) collect->SetActive(true);
    // The exchange empties onReward before the call, so the reward is given once, however many
    // frames follow. It is given when the time is up, not when the collect button is pressed.
    if (const auto reward = std::exchange(onReward, {})) reward();
  }

 private:
  float m_shown = 0;
};

void Poster(Box box, const Promotion& promotion) {
  kit::Label(box.Child("Lead").Top(50), "PLAY IT IN SONARRA", style::kCaption.Size(36).Tint(style::kAmber));
  const Box art = box.Child("Art").CenterX(640).Top(640, 110);
  kit::Glow(art.Child("Glow").Fill(-340), style::kPink.WithAlpha(0.4f));
  kit::Picture(art.Child("Picture"), promotion.picture);
  kit::Pulse(art, 1.04f, 1.6f);
  kit::Label(box.Child("Title").Top(110, 810), promotion.title, style::kScreenTitle.Size(84));
  kit::Label(box.Child("Subtitle").Top(60, 930), promotion.subtitle, style::kQuiet.Size(42));
}

void Banner(Box box, const Promotion& promotion) {
  kit::Panel(box, style::kFeatured, 0);
  kit::Picture(box.Child("Picture").Left(114, style::kMargin).CenterY(114), promotion.picture);
  const Box lines = box.Child("Lines").SpanX(182, 150);
  kit::Label(lines.Child("Title").CenterY(56, 22), promotion.title, style::kRowTitle.Left());
  kit::Label(lines.Child("Subtitle").CenterY(40, -28), promotion.subtitle, style::kQuiet.Left().Tint(style::kText));
  AdMark(box.Child("Mark").Right(72, style::kMargin).CenterY(48));
}

void Rectangle(Box box, const Promotion& promotion) {
  kit::Card(box, kit::CardKind::Featured);
  kit::Picture(box.Child("Picture").SpanX(40, 40).SpanY(40, 130), promotion.picture);
  kit::Label(box.Child("Title").Bottom(70, 36).SpanX(30, 30), promotion.title, style::kRowTitle);
  AdMark(box.Child("Mark").Left(72, 28).Top(48, 28));
}

// Starts in the centre and then moves only the axes that the position names, so a top centre keeps
// its centred x. The coordinates count from the left and the top edge and are ignored at the right
// and the bottom. With 2 units per dp, (10, 20) at CenterLeft gives a gap of 40 * 0.5 = 20 units
// from the left, and the 20 dp for y go unused.
void Place(Box box, Vec2 size, const sdk::AdViewPlacement& placement, float unitsPerDp) {
  using enum sdk::AdViewPosition;
  const sdk::AdViewPosition at = placement.position;
  const Vec2 gap = placement.coordinates.value_or(Vec2(0, 0)) * unitsPerDp;
  box.Center(size.x, size.y);
  if (at == TopLeft || at == CenterLeft || at == BottomLeft) box.Left(size.x, gap.x);
  if (at == TopRight || at == CenterRight || at == BottomRight) box.Right(size.x);
  // These comparisons need the enumerators to run from the top row to the bottom row, with
  // TopRight the last of the top and BottomLeft the first of the bottom.
  if (at <= TopRight) box.Top(size.y, gap.y);
  if (at >= BottomLeft) box.Bottom(size.y);
}

Box Cover(const char* name) { return kit::Ground(CoverCanvas(name)); }

}  // namespace

Box CoverCanvas(const char* name) {
  const Box canvas = ui::Canvas::Create(engine::Scenes::SystemRoot(), name, style::layer::kSystem);
  canvas.Add<Covering>();
  return canvas;
}

void ShowFullScreenAd(const Promotion& promotion, std::function<void()> onReward, std::function<void()> onClose) {
  const Box canvas = Cover("HouseAd");
  const Box safe = kit::SafeArea(canvas);
  auto& ad = canvas.Add<FullScreenAd>();
  // Captures copies, because the click comes long after this function has returned.
  const auto leave = [canvas, onClose] {
    canvas->Destroy();
    onClose();
  };

  const Box top = safe.Child("Top").Top(100, style::kMargin).SpanX(style::kMargin, style::kMargin);
  AdMark(top.Child("Mark").Left(84).CenterY(56));
  ad.status = &kit::Label(top.Child("Status").SpanX(112, 130), "", style::kBody.Left());
  ad.close = &kit::RoundButton(top.Child("CloseAd").Right(100), "close").OnClick(ad, leave).GetNode();
  // A rewarded ad can be closed from the start, giving up the reward. A plain one hides the button
  // until Update shows it.
  ad.close->SetActive(onReward != nullptr);
  ad.bar = &kit::ProgressBar(safe.Child("Bar").Top(14, 170).SpanX(style::kMargin, style::kMargin));
  Poster(safe.Child("Poster").CenterX(960).CenterY(1000, 40), promotion);
  // For a plain ad ad.collect stays null, which is how Update tells the two kinds apart.
  if (!onReward) return;

  // Hidden until the countdown ends, when Update activates it.
  const Box collect = safe.Child("Collect").CenterX(620).Bottom(style::kButtonHeight, 170).Hidden();
  kit::Button(collect, kit::Tone::Go, "Collect reward", "check").OnClick(ad, leave);
  kit::PopIn(collect);
  ad.collect = &collect.GetNode();
  // Moved last, since the tests above still need to see whether there is a reward.
  ad.onReward = std::move(onReward);
}

bool PrepareFullScreenAd(const Promotion& promotion) {
  // Loaded before the return, so that a picture that fails doesn't keep the ground from being
  // loaded.
  const bool hasGround = engine::Sprite::Load("UI/ground").Preload();
  return promotion.picture.Preload() && hasGround;
}

void ShowConsentForm(std::function<void(bool agreed)> onAnswer) {
  const Box canvas = Cover("ConsentForm");
  const kit::DialogParts dialog = kit::Dialog(canvas.Child("Form"), "Ads and privacy", {920, 800}, false);
  kit::Label(dialog.body.Child("Text").SpanY(0, 290),
             "Sonarra shows ads for its own songs and albums. Nothing about you leaves this device for them. "
             "May they be chosen by what you play?",
             style::kBody.Wrapped());
  // Makes a click handler with its answer fixed inside, so both buttons share the same way out.
  const auto answer = [=](bool agreed) {
    return [=] {
      canvas->Destroy();
      onAnswer(agreed);
    };
  };
  kit::Button(dialog.body.Child("Yes").Bottom(style::kButtonHeight, 120), kit::Tone::Go, "Agree")
      .OnClick(canvas.GetNode(), answer(true));
  kit::TextButton(dialog.body.Child("No").Bottom(100), "No, thanks").OnClick(canvas.GetNode(), answer(false));
}

// The view comes back hidden, and showing it is up to the caller.
engine::Node& CreateView(sdk::AdFormat format, const sdk::AdViewPlacement& placement, const Promotion& promotion) {
  const bool isBanner = format == sdk::AdFormat::Banner;
  const Box canvas = ui::Canvas::Create(engine::Scenes::PersistentRoot(), isBanner ? "HouseBanner" : "HouseMRec",
                                        style::layer::kBanner)
                         .Hidden();
  // A dp is 1/160 inch, so Dpi() / 160 is pixels per dp, and the scale factor turns pixels into
  // canvas units. At 480 dpi and a factor of 1.5 that is 3 / 1.5 = 2 units, which makes the
  // rectangle 600x500.
  const float unitsPerDp = engine::GetDevice().Dpi() / 160 / canvas->Get<ui::Canvas>()->ScaleFactor();
  const Box view = kit::SafeArea(canvas).Child("View").BlockTouches();
  // The banner spans the canvas and its height is already in canvas units; only the rectangle's
  // size is converted from dp.
  Place(view, isBanner ? Vec2(canvas->Size().x, kBannerHeight) : kMRecSizeDp * unitsPerDp, placement, unitsPerDp);
  isBanner ? Banner(view, promotion) : Rectangle(view, promotion);
  return canvas;
}

}  // namespace sonarra::house_ads
