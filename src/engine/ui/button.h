#pragma once

#include "engine/scene/signal.h"
#include "engine/tween/tween.h"
#include "engine/ui/control.h"

namespace ui {

// Dips under a finger, and is dimmed while it is not interactable.
class Button : public Control {
 public:
  // 1 for no dip, as suits a dim background that closes a popup.
  explicit Button(float pressedScale = 0.94f) : m_pressedScale(pressedScale) {}

  // `call` is a lambda, or a method of the owner.
  template <class T, class F>
  Button& OnClick(T& owner, F call) {
    onClick.Connect(owner, std::move(call));
    return *this;
  }

  void SetInteractable(bool interactable) override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnClick(const PointerEvent&) override { onClick.Emit(); }

  engine::Signal<> onClick;

 private:
  float m_pressedScale;
  tween::Tween m_release;
};

// A button that is on or off. Of the toggles that share a group node, exactly one is on once one has been.
class Toggle : public Button {
 public:
  bool IsOn() const { return m_isOn; }
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on);
  // Shown only while it is on.
  void SetMark(engine::Node& mark);
  void SetGroup(engine::Node& group) { m_group = group; }

  void OnClick(const PointerEvent&) override { SetOn(m_group ? true : !m_isOn); }

  engine::Signal<bool> onValueChanged;

 private:
  bool m_isOn = false;
  engine::Ref<engine::Node> m_mark;
  engine::Ref<engine::Node> m_group;
};

}  // namespace ui
