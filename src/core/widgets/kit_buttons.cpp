/*
 * Builds buttons from a shadow, a pill, a caption and an icon, with a ButtonFace that remembers
 * the parts. MakeButton puts them together and SetTone colours them; on each layout the face sizes
 * caption and icon from the button's height and centres them as a pair. The accessors and SetTone
 * find the parts through the face, so they work only on buttons made here.
 */
#include "core/widgets/kit.h"

namespace sonarra::kit {

using engine::Color;
using engine::Gradient;
using ui::Box;

namespace {

struct ToneColors {
  Gradient face;
  Color ink;
};

ToneColors ColorsOf(Tone tone) {
  // clang-format off
  switch (tone) {
    case Tone::Go: return {style::kGo, style::kTextOnBright};
    case Tone::Ad: return {style::kAd, style::kTextOnBright};
    case Tone::Gold: return {style::kGold, style::kTextOnBright};
    case Tone::Featured: return {style::kFeatured, style::kText};
    // Quiet shares the return at the end, which also covers a value outside the enum.
    case Tone::Quiet: break;
  }
  // clang-format on
  return {style::kCardEdge, style::kText};
}

// Keeps icon and caption centred together, whatever size the button ends up with and whatever it comes to say.
class ButtonFace : public engine::Component {
 public:
  ui::Image* pill = nullptr;
  ui::Image* icon = nullptr;
  ui::Text* caption = nullptr;
  bool tintsIcon = true;

 protected:
  void OnLayout() override {
    const engine::Vec2 size = GetNode().Size();
    // Rounding before doubling keeps the size even: a height of 100 gives 19, then 38. The limits
    // apply after that.
    const float textSize = std::clamp(std::round(size.y * 0.19f) * 2, style::kMinTextSize, 52.0f);
    // A new style brings its own colour, so the present one is carried over to keep what SetTone
    // or TextButton chose.
    if (textSize != caption->Style().size) caption->SetStyle(caption->Style().Size(textSize).Tint(caption->GetColor()));

    const bool hasIcon = icon->GetSprite() && icon->GetNode().IsActiveSelf();
    const bool hasCaption = !caption->GetText().empty();
    // An icon alone takes 56% of the height; beside a caption it follows the text size.
    const float iconSize = !hasIcon ? 0 : hasCaption ? textSize * 1.2f : size.y * 0.56f;
    const float gap = hasIcon && hasCaption ? textSize * 0.25f : 0;
    const float room = std::max(0.0f, size.x - size.y * 0.55f - iconSize - gap);
    const float width = std::min(caption->PreferredWidth(), room);
    // Each part is shifted by half of what the other takes up with the gap. With an icon of 40, a
    // gap of 10 and a caption of 100, the icon moves 55 left and the caption 25 right, so the pair
    // covers 75 on either side of the middle.
    Box(*icon).CenterX(iconSize, -(width + gap) / 2).CenterY(iconSize);
    Box(*caption).CenterX(width, (iconSize + gap) / 2);
  }
};

ButtonFace& FaceOf(const ui::Button& button) { return *button.GetNode().Get<ButtonFace>(); }

ui::Button& MakeButton(Box box, Tone tone, std::string_view caption, engine::Sprite sprite, bool tintsIcon) {
  constexpr float kShadowDrop = 7;
  Pill(box.Child("Shadow").SpanY(kShadowDrop, -kShadowDrop), style::kShadow);
  auto& face = box.Add<ButtonFace>();
  face.pill = &Pill(box.Child("Pill"), engine::kWhite);
  face.caption = &Label(box.Child("Caption"), caption, style::kRowTitle.Shrink(0.7f));
  face.icon = &Picture(box.Child("Icon"), sprite);
  face.tintsIcon = tintsIcon;
  auto& button = box.Add<ui::Button>();
  // Comes last, since SetTone reaches the pill, caption and icon through the face filled in above.
  // It also replaces the pill's white.
  SetTone(button, tone);
  return button;
}

}  // namespace

ui::Button& Button(Box box, Tone tone, std::string_view caption, std::string_view icon) {
  return MakeButton(box, tone, caption, IconSprite(icon), true);
}

ui::Button& Button(Box box, Tone tone, std::string_view caption, engine::Sprite picture) {
  return MakeButton(box, tone, caption, picture, false);
}

ui::Button& RoundButton(Box box, std::string_view icon, Tone tone) { return Button(box, tone, {}, icon); }

ui::Button& TextButton(Box box, std::string_view caption) {
  ui::Button& button = Button(box, Tone::Quiet, caption);
  box->Find("Shadow")->SetActive(false);
  FaceOf(button).pill->SetActive(false);
  // Set after the button is made, because SetTone has already given the caption its ink. A later
  // SetTone would replace this colour.
  CaptionOf(button).SetColor(style::kQuietText);
  return button;
}

ui::Text& CaptionOf(const ui::Button& button) { return *FaceOf(button).caption; }

ui::Image& IconOf(const ui::Button& button) { return *FaceOf(button).icon; }

void SetTone(ui::Button& button, Tone tone) {
  const auto [paint, ink] = ColorsOf(tone);
  ButtonFace& face = FaceOf(button);
  face.pill->SetPaint(paint);
  face.caption->SetColor(ink);
  // A picture in its own colours is left untinted.
  if (face.tintsIcon) face.icon->SetColor(ink);
}

}  // namespace sonarra::kit
