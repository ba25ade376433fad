/*
 * Edits one line of text at its end, with at most one field focused per app. Update feeds typed
 * events through SetText, which cleans the text and tells listeners of a change; OnLayout then
 * places the label and the caret.
 */
#include "engine/ui/input_field.h"

#include "engine/data/text.h"
#include "engine/frame_time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"

namespace ui {

using engine::Input;
using engine::InputEvent;
using engine::Key;

namespace {

constexpr float kBlinkPeriod = 1;

engine::AppLocal<engine::Ref<InputField>> focused;

}  // namespace

InputField::InputField(Text& label, engine::Node& placeholder, engine::Node& caret)
    : m_label(label), m_placeholder(placeholder), m_caret(caret) {}

void InputField::SetText(std::string_view text) {
  const std::string before = m_text;
  SetTextWithoutNotify(text);
  // Compares the cleaned text, so input that is filtered out or over the limit emits nothing.
  if (m_text != before) onValueChanged.Emit(std::string(m_text));
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  // Works on decoded characters, so that the limit can't split one in the middle of its bytes.
  std::u32string characters = engine::text::Decode(text);
  std::erase_if(characters, [](char32_t character) { return character < U' ' || character == 0x7F; });
  m_text = engine::text::Encode(std::u32string_view(characters).substr(0, m_limit));
  m_label.SetText(m_text);
  m_placeholder.SetActive(m_text.empty());
  m_blinkTime = 0;
}

bool InputField::IsFocused() const { return focused->Get() == this; }

void InputField::Focus() {
  if (IsFocused() || !IsActiveAndEnabled()) return;
  // The other field must leave first, because Unfocus turns typing off and works only while that
  // field is still the focused one.
  if (InputField* other = focused->Get()) other->Unfocus();
  focused = this;
  m_blinkTime = 0;
  Input::SetTyping(true);
  onSelect.Emit();
}

void InputField::Unfocus() {
  if (!IsFocused()) return;
  // Cleared before the signal, so that a listener may focus a field again.
  focused = nullptr;
  Input::SetTyping(false);
  onEndEdit.Emit(std::string(m_text));
}

bool InputField::IsTouchedElsewhere() const {
  return std::ranges::any_of(Input::Touches(), [this](const engine::Touch& touch) {
    return touch.phase == engine::TouchPhase::Began &&
           !GetNode().WorldRect().Contains(engine::Camera::ScreenToWorld(touch.position));
  });
}

void InputField::Update() {
  if (!IsFocused()) return;
  m_blinkTime += engine::Time::DeltaOf(GetNode(), true);
  for (const InputEvent& event : Input::Events()) {
    if (event.type == InputEvent::Type::Text) SetText(m_text + event.text);
    if (event.type != InputEvent::Type::KeyDown) continue;
    if (event.key == Key::Backspace && !m_text.empty()) {
      SetText(engine::text::Cut(m_text, engine::text::Length(m_text) - 1));
    }
    // Enter submits first, and then Unfocus emits the end of the edit. The frame's remaining
    // events are dropped.
    if (event.key == Key::Enter) onSubmit.Emit(std::string(m_text));
    if (event.key == Key::Enter || event.key == Key::Back) return Unfocus();
  }
  if (IsTouchedElsewhere()) Unfocus();
}

// With a box of 100, a text of 120 and a caret of 2, the label moves to -24. The caret shows for
// the first half of each period, and typing restarts the period, so it stays visible meanwhile.
void InputField::OnLayout() {
  const float width = m_label.PreferredWidth();
  const float caretWidth = m_caret.Size().x;
  // A long text slides left, so that its end stays in view.
  m_label.GetNode().SetX(std::min(0.0f, m_label.GetNode().Size().x - width - 2 * caretWidth));
  m_caret.SetX(width + caretWidth);
  m_caret.SetAlpha(IsFocused() && std::fmod(m_blinkTime, kBlinkPeriod) < kBlinkPeriod / 2 ? 1 : 0);
}

}  // namespace ui
