/*
 * Animates the press of a button and keeps toggles of one group exclusive. Pressing sets the draw
 * scale at once, and releasing starts a tween back to 1.
 */
#include "engine/ui/button.h"

namespace ui {
namespace {

constexpr float kReleaseTime = 0.18f;
constexpr float kDisabledAlpha = 0.45f;

}  // namespace

void Button::SetInteractable(bool interactable) {
  Control::SetInteractable(interactable);
  if (m_pressedScale != 1) GetNode().SetAlpha(interactable ? 1 : kDisabledAlpha);
}

void Button::OnPointerDown(const PointerEvent&) {
  // A release still running would overwrite the pressed scale.
  m_release.Kill();
  GetNode().SetDrawScale(m_pressedScale);
}

void Button::OnPointerUp(const PointerEvent&) {
  engine::Node& node = GetNode();
  m_release = tween::Value(node, m_pressedScale, 1, kReleaseTime, [&node](float scale) { node.SetDrawScale(scale); })
                  .Ease(tween::Ease::OutBack)
                  .Unscaled();
}

void Toggle::SetOn(bool on) {
  if (on == m_isOn) return;
  // The others go off, and emit, before this one emits. This toggle may be among those collected,
  // but it is still off, so its own call returns at once.
  if (on && m_group) {
    std::vector<Toggle*> toggles;
    m_group->CollectActive(toggles);
    for (Toggle* other : toggles) {
      if (other->m_group.Get() == m_group.Get()) other->SetOn(false);
    }
  }
  SetOnWithoutNotify(on);
  onValueChanged.Emit(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
  m_isOn = on;
  if (m_mark) m_mark->SetActive(on);
}

void Toggle::SetMark(engine::Node& mark) {
  m_mark = mark;
  mark.SetActive(m_isOn);
}

}  // namespace ui
