/*
 * Scrolls a text through a clipped field, backs a label with an outlined twin, and sets the look
 * of labels and buttons. The marquee moves itself each frame between a start and a stop call,
 * while the other widgets change when they are called. The longer button setups build on the
 * shorter ones, and captions are changed through the text view.
 */
#include "core/widgets/text_widgets.h"

#include "core/widgets/kit.h"
#include "engine/frame_time.h"

namespace sonarra {

using engine::Color;

namespace {

constexpr float kSlideSpeed = 100;
// How far the right end of a copy passes the field's left edge before the copy is sent round
// again.
constexpr float kWrapMargin = 100;

}  // namespace

TextSlide& TextSlide::Build(ui::Box box, const ui::TextStyle& style) {
  const auto addCopy = [&](const char* name) {
    // The pivot on the left makes a copy's x its left end, which the sums in StartRun and Update
    // count on.
    return &kit::Label(box.Child(name).Left(0).Pivot(0, 0.5f), "", style.Left().Overflowing());
  };
  auto& slide = box.Hidden().Clip().Add<TextSlide>();
  slide._text1 = addCopy("Text1");
  slide._text2 = addCopy("Text2");
  return slide;
}

void TextSlide::StartRun(std::string_view text) {
  _text1->SetText(text);
  _text2->SetText(text);
  // Measured after the text is set, as the second copy's place and the turning point both depend
  // on it. With a width of 300 and a space of 100, the copies start at 0 and 400 and turn at -400.
  _sizeX = _text1->PreferredWidth();
  _text1->GetNode().SetPosition({0, 0});
  _text2->GetNode().SetPosition({_sizeX + space, 0});
  _targetPos = {-kWrapMargin - _sizeX, 0};
  _isRunning = true;
  SetActive(true);
}

void TextSlide::StopRun() {
  _isRunning = false;
  SetActive(false);
}

void TextSlide::Update() {
  if (!_isRunning) return;
  engine::Node& first = _text1->GetNode();
  engine::Node& second = _text2->GetNode();
  for (engine::Node* copy : {&first, &second}) {
    copy->SetPosition(engine::MoveTowards(copy->Position(), _targetPos, kSlideSpeed * engine::Time::Delta()));
  }
  // Both copies have moved by now, so placing one behind the other restores the exact gap,
  // whatever the length of the frame. With the numbers above, the first copy reaches -400 after
  // four seconds, when the second is near 0, and goes back to about 400.
  if (first.Position().x <= _targetPos.x) first.SetX(second.Position().x + _sizeX + space);
  if (second.Position().x <= _targetPos.x) second.SetX(first.Position().x + _sizeX + space);
}

TextOutLine& TextOutLine::Build(ui::Box box, const ui::TextStyle& style, Color outline, float width) {
  auto& label = box.Add<TextOutLine>();
  label._textOutline = &kit::Label(box, "", style.Tint(outline));
  label._textOutline->SetOutline(outline, width);
  label._textRoot = &kit::Label(box.Child("Text"), "", style);
  return label;
}

void TextOutLine::SetText(std::string_view text) {
  _textRoot->SetText(text);
  _textOutline->SetText(text);
}

void UITextView::Setup(std::string_view text, Color textColor, Color outlineColor) {
  SetText(text);
  SetTextColor(textColor);
  SetOutlineColor(outlineColor);
}

void UIButtonView::Setup(std::function<void()> onClick) {
  // With a null onClick this leaves the button without listeners. The empty caption passed on
  // keeps the present one.
  m_btn.onClick.Clear();
  Setup(std::move(onClick), {});
}

void UIButtonView::Setup(std::function<void()> onClick, std::string_view caption) {
  // Null and empty mean no change, so this form cannot blank a caption.
  if (onClick) m_btn.OnClick(*this, std::move(onClick));
  if (!caption.empty()) m_txtView.SetText(caption);
}

void UIButtonView::Setup(std::function<void()> onClick, engine::Sprite background, std::string_view caption,
                         Color textColor, Color outlineColor) {
  Setup(std::move(onClick), caption);
  ChangeState(background, textColor, outlineColor);
}

void UIButtonView::ChangeState(engine::Sprite background) { m_background.SetSprite(background); }

void UIButtonView::ChangeState(engine::Sprite background, Color textColor, Color outlineColor) {
  ChangeState(background);
  TintCaption(textColor, outlineColor);
}

// Leaves the background sprite as it is; ChangeState sets that.
void UIButtonView::ChangeStateActive(bool active, Color textColor, Color outlineColor) {
  m_objStatusActive.SetActive(active);
  TintCaption(textColor, outlineColor);
}

void UIButtonView::TintCaption(Color textColor, Color outlineColor) {
  m_txtView.SetTextColor(textColor);
  m_txtView.SetOutlineColor(outlineColor);
}

}  // namespace sonarra
