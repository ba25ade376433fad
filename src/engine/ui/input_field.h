#pragma once

#include <string>
#include <string_view>

#include "engine/scene/signal.h"
#include "engine/ui/control.h"

namespace ui {

// One line of text that the player edits at its end. A tap gives it the keyboard; Enter, the back key or a touch
// elsewhere takes it away.
class InputField : public Control {
 public:
  // The label is left-aligned and overflowing, inside a clipped parent; the caret is the label's child.
  InputField(Text& label, engine::Node& placeholder, engine::Node& caret);

  const std::string& GetText() const { return m_text; }
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);
  // In characters.
  void SetCharacterLimit(int limit) { m_limit = limit; }

  bool IsFocused() const;
  void Focus();
  void Unfocus();

  void OnClick(const PointerEvent&) override { Focus(); }

  engine::Signal<> onSelect;
  engine::Signal<const std::string&> onValueChanged;
  engine::Signal<const std::string&> onSubmit;
  engine::Signal<const std::string&> onEndEdit;

 protected:
  void Update() override;
  void OnDisable() override { Unfocus(); }
  void OnLayout() override;

 private:
  bool IsTouchedElsewhere() const;

  Text& m_label;
  engine::Node& m_placeholder;
  engine::Node& m_caret;
  std::string m_text;
  int m_limit = 256;
  float m_blinkTime = 0;
};

}  // namespace ui
