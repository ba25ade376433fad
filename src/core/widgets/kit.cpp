/*
 * Builds styled widgets by adding images, texts and controls to the box a caller passes in. Small
 * helpers such as Label, Picture, Panel and Edge each add one component, and the larger widgets
 * combine them on named child boxes. What comes back is mostly the part a caller changes later,
 * such as a bar's fill or a row's texts. ListRow and Switch work out sizes from the box's present
 * height, so that height must be settled before they are called.
 */
#include "core/widgets/kit.h"

#include "core/widgets/canvas_auto_scaler.h"
#include "core/widgets/safe_area.h"
#include "engine/tween/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/recycling_list.h"

namespace sonarra::kit {

using engine::Color;
using engine::Gradient;
using engine::Shape;
using engine::Sprite;
using ui::Box;
using Property = engine::AnimationCurve::Property;

namespace {

// Makes the clip the animator's default, so callers needn't start it themselves. The first value
// in a clip's braces tells whether it repeats: true for Spinner and Pulse, false for PopIn.
void Animate(Box box, engine::AnimationClip clip) {
  auto& animator = box.Add<engine::Animator>();
  animator.AddClip("Shown", std::move(clip));
  animator.SetDefaultClip("Shown");
}

// Keeps its softness in step with its size, which a layout may only settle later.
class GlowImage : public ui::Image {
 public:
  explicit GlowImage(Color color) : Image({}, color) {}

  void Draw(engine::Painter& painter, const engine::Rect& rect) override {
    const float reach = std::min(rect.Width(), rect.Height()) / 2;
    SetShape({.radius = Shape::kRound, .softness = reach});
    // Drawn smaller by half the softness, so that the fade ends at the box's edge. A box of 200 by
    // 200 has a reach of 100 and is drawn in by 50.
    Image::Draw(painter, rect.Grown(-reach / 2));
  }
};

}  // namespace

Box Stage(engine::Node& scene) {
  const Box canvas = ui::Canvas::Create(scene, "Canvas", style::layer::kScreen);
  // Scaled at once, without waiting for Awake, so that sizes read while the screen is being built
  // already fit the canvas.
  canvas.Add<CanvasAutoScaler>().DoScale();
  Ground(canvas.Child("Ground"));
  return canvas;
}

Box Ground(Box box) {
  box.Add<ui::Image>(Sprite::Load("UI/ground"));
  return box.BlockTouches();
}

Box SafeArea(Box screen) {
  const Box safe = screen.Child("SafeArea");
  // Refreshed here for the same reason as the canvas scale: children placed next find the box
  // already fitted.
  safe.Add<CustomSafeArea>().Refresh();
  return safe;
}

ui::Text& Label(Box box, std::string_view text, const ui::TextStyle& style) { return box.Add<ui::Text>(text, style); }

ui::Image& Picture(Box box, Sprite sprite) { return box.Add<ui::Image>(sprite, ui::Image::Fit::Contain); }

ui::Image& Picture(Box box, std::string_view path) { return Picture(box, Sprite::Load(path)); }

Sprite IconSprite(std::string_view icon) {
  // No name gives an empty sprite without trying to load one, which is how a button goes without
  // an icon.
  return icon.empty() ? Sprite() : Sprite::Load("Icons/" + std::string(icon));
}

ui::Image& Icon(Box box, std::string_view icon, Color color) {
  ui::Image& image = Picture(box, IconSprite(icon));
  image.SetColor(color);
  return image;
}

ui::Image& Panel(Box box, Gradient paint, float radius) { return box.Add<ui::Image>(Shape{.radius = radius}, paint); }

ui::Image& Pill(Box box, Gradient paint) { return Panel(box, paint, Shape::kRound); }

ui::Image& Edge(Box box, Gradient paint, float radius, float width) {
  return box.Add<ui::Image>(Shape{.radius = radius, .stroke = width}, paint);
}

ui::Image& Glow(Box box, Color color) { return box.Add<GlowImage>(color); }

Box Card(Box box, CardKind kind) {
  // Featured has its own paint and gets no edge; the other two share the card paint and differ
  // only in their edge.
  Panel(box, kind == CardKind::Featured ? style::kFeatured : Gradient(style::kCard));
  if (kind == CardKind::Plain) Edge(box, style::kCardEdge);
  if (kind == CardKind::Gold) Edge(box, style::kGold, style::kCardRadius, 4);
  return box;
}

ui::Text& Chip(Box box, std::string_view text, Color color) {
  // One colour serves twice: at 16% for the pill and in full for the text.
  Pill(box, color.WithAlpha(0.16f));
  return Label(box.Child("Text").SpanX(12, 12), text, style::kCaption.Tint(color));
}

ui::Text& Counter(Box box, std::string_view picture) {
  Pill(box, style::kCard);
  Picture(box.Child("Picture").Left(50, 16).CenterY(50), picture);
  // The picture takes 16 to 66 from the left, so text starting at 78 leaves a gap of 12.
  return Label(box.Child("Count").SpanX(78, 18), "0", style::kRowTitle.Size(38).Left());
}

ui::Text& Badge(Box box, std::string_view text) {
  Pill(box, style::kAd);
  return Label(box.Child("Text"), text, style::kCaption.Tint(style::kTextOnBright));
}

ui::Image& ProgressBar(Box box, Gradient paint) {
  Pill(box, style::kCardEdge);
  ui::Image& fill = Pill(box.Child("Fill"), paint);
  fill.SetFillAmount(0);
  return fill;
}

// A faint full circle serves as the track, with the arc over it. Only the arc is returned, so
// changing its fill leaves the track whole.
ui::Image& Ring(Box box, Color color, float width) {
  Edge(box, color.WithAlpha(0.18f), Shape::kRound, width);
  ui::Image& arc = Edge(box.Child("Arc"), color, Shape::kRound, width);
  arc.SetFillMethod(ui::Image::FillMethod::Radial);
  return arc;
}

Box Spinner(Box box, Color color) {
  ui::Image& arc = Ring(box, color);
  arc.SetFillAmount(0.3f);
  // Only the arc turns, a full circle every 0.9 seconds. It ends at the angle it began with, so
  // the repeat shows no jump, and the linear ease keeps the speed even.
  Animate(arc, {true, {{arc.GetNode(), Property::Rotation, {{0, 0}, {0.9f, -360, tween::Ease::Linear}}}}});
  return box;
}

ui::Text& EmptyNote(Box box, std::string_view icon, std::string_view text) {
  // The disc covers 10 to 210 above the middle and the text 40 to 200 below it, which leaves 50
  // between them.
  const Box disc = box.Child("Disc").CenterX(200).CenterY(200, 110);
  Pill(disc, style::kCard);
  Icon(disc.Child("Icon").Fill(46), icon, style::kQuietText);
  return Label(box.Child("Text").SpanX(120, 120).CenterY(160, -120), text, style::kQuiet.Size(36).Wrapped().Top());
}

void TabParts::Select(bool selected) const {
  on->SetActive(selected);
  off->SetActive(!selected);
  caption->SetColor(selected ? style::kTextOnBright : style::kQuietText);
}

TabParts Tab(Box box, std::string_view caption) {
  // Braces evaluate their values from left to right, so both pills are added before the caption
  // that goes over them.
  const TabParts tab{&box.Add<ui::Button>(), &Pill(box.Child("On"), style::kText).GetNode(),
                     &Pill(box.Child("Off"), style::kCard).GetNode(),
                     &Label(box.Child("Caption").SpanX(16, 16), caption, style::kRowTitle.Size(36))};
  // Both pills start out active, so this call is what leaves just one of them showing.
  tab.Select(false);
  return tab;
}

PortraitParts Portrait(Box box) { return {&Picture(box.Child("Avatar")), &Picture(box.Child("Frame"))}; }

RowParts ListRow(Box box, float trailing) {
  constexpr float kPadding = 26;
  // The picture is as high as the row less its padding. A row 180 high gives 128, so the picture
  // ends at 154 and the lines start at 186. The height is read now and isn't followed if it
  // changes later.
  const float side = box->Size().y - 2 * kPadding;
  const Box lines = Card(box).Child("Lines").SpanX(side + 2 * kPadding + 6, trailing + kPadding);
  return {&Picture(box.Child("Picture").Left(side, kPadding).CenterY(side)),
          &Label(lines.Child("Title").CenterY(56, 26), "", style::kRowTitle.Left()),
          &Label(lines.Child("Subtitle").CenterY(44, -30), "", style::kQuiet.Left())};
}

HeaderParts Header(Box screen, std::string_view title, bool withBack) {
  constexpr float kBackSize = 100;
  const Box bar = screen.Child("Header").Top(style::kHeaderHeight).SpanX(style::kMargin, style::kMargin);
  // With a back button the title starts at 132, which is 32 past the button; without one it starts
  // at the bar's edge.
  return {&Label(bar.Child("Title").SpanX(withBack ? kBackSize + 32 : 0, 0), title, style::kScreenTitle.Left()),
          withBack ? &RoundButton(bar.Child("Back").Left(kBackSize).CenterY(kBackSize), "arrow_back") : nullptr};
}

DialogParts Dialog(Box root, std::string_view title, engine::Vec2 size, bool withClose) {
  constexpr float kRadius = 60;
  constexpr float kPadding = 56;
  constexpr float kCloseSize = 88;
  // Root stops touches from reaching what lies behind the dialog, and the card stops those that
  // land on it from reaching root.
  const Box card = root.Fill().BlockTouches().Child("Card").Center(size.x, size.y).BlockTouches();
  // The soft violet light is added first, so that the panel and its edge go over it.
  card.Add<ui::Image>(Shape{.radius = kRadius, .softness = 160}, style::kViolet.WithAlpha(0.3f));
  Panel(card, {Color::Hex(0x30246E), style::kCard}, kRadius);
  Edge(card, {style::kViolet, style::kCardEdge}, kRadius);
  // The close button reaches 124 in from the right, so 136 keeps the title 12 clear of it. The
  // same margin on both sides keeps the title centred on the card.
  const float side = withClose ? kCloseSize + 48 : kPadding;
  return {card, card.Child("Body").SpanX(kPadding, kPadding).SpanY(style::kHeaderHeight, kPadding),
          &Label(card.Child("Title").Top(kCloseSize, 40).SpanX(side, side), title, style::kScreenTitle.Size(58)),
          withClose ? &RoundButton(card.Child("Close").Right(kCloseSize, 36).Top(kCloseSize, 36), "close") : nullptr};
}

ui::ScrollView& Scroll(Box box, ui::Direction direction) {
  return box.Add<ui::ScrollView>(box.Child("Content").GetNode(), direction);
}

ui::RecyclingList& List(Box box, ui::Direction direction) {
  return box.Add<ui::RecyclingList>(box.Child("Content").GetNode(), direction);
}

ui::InputField& Field(Box box, std::string_view placeholder, std::string_view icon) {
  Pill(box, style::kWell);
  Edge(box, style::kCardEdge, Shape::kRound);
  if (!icon.empty()) Icon(box.Child("Icon").Left(56, 32).CenterY(56), icon, style::kQuietText);
  // Text starts at 108 beside an icon that ends at 88, or at 44 without one. The text is allowed
  // to overflow, so the view has to clip it.
  const Box view = box.Child("View").SpanX(icon.empty() ? 44 : 108, 44).Clip();
  const Box hint = view.Child("Placeholder").SpanX(12, 0);
  Label(hint, placeholder, style::kBody.Left().Tint(style::kQuietText));
  ui::Text& label = Label(view.Child("Text"), "", style::kBody.Size(42).Left().Overflowing());
  const Box caret = Box(label).Child("Caret").Left(4).CenterY(52);
  Panel(caret, style::kCyan, 0);
  return box.Add<ui::InputField>(label, hint.GetNode(), caret.GetNode());
}

// The off look lies on the box itself and the whole on look in one child over it. The toggle then
// has a single mark to show or hide, and neither knob has to move. A switch 64 high gets knobs of
// 48, with 8 around them.
ui::Toggle& Switch(Box box) {
  constexpr float kInset = 8;
  const float knob = box->Size().y - 2 * kInset;
  Pill(box, style::kCardEdge);
  Pill(box.Child("Knob").Left(knob, kInset).CenterY(knob), style::kQuietText);
  const Box on = box.Child("On");
  Pill(on, style::kGo);
  Pill(on.Child("Knob").Right(knob, kInset).CenterY(knob), style::kTextOnBright);
  auto& toggle = box.Add<ui::Toggle>();
  toggle.SetMark(on);
  return toggle;
}

void PopIn(Box box, float delay) {
  // The keys start at the delay, so boxes given rising delays come in one after another. OutBack
  // carries the scale slightly past 1 before it settles.
  Animate(box, {false,
                {{box.GetNode(), Property::Scale, {{delay, 0.6f}, {delay + style::kMotion, 1, tween::Ease::OutBack}}},
                 {box.GetNode(), Property::Alpha, {{delay, 0}, {delay + style::kQuick, 1}}}}});
}

void Pulse(Box box, float scale, float period) {
  // Ends at the scale it starts from, so the repeat is smooth: by default 1.05 at 0.6 seconds and
  // 1 again at 1.2.
  Animate(box, {true, {{box.GetNode(), Property::Scale, {{0, 1}, {period / 2, scale}, {period, 1}}}}});
}

}  // namespace sonarra::kit
