#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/control.h"

namespace ui {

// A value along its node's width. Switched to not interactable, it is a progress bar.
class Slider : public Control {
 public:
  // The fill's amount and the handle's anchor follow the value; either may be missing.
  explicit Slider(Image* fill = nullptr, engine::Node* handle = nullptr);

  void SetRange(float min, float max);
  float MinValue() const { return m_min; }
  float MaxValue() const { return m_max; }
  float Value() const { return m_value; }
  void SetValue(float value);
  float NormalizedValue() const { return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0; }

  bool TakesDrags() const override { return IsInteractable(); }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

  engine::Signal<float> onValueChanged;

 private:
  void Show();

  Image* m_fill;
  engine::Node* m_handle;
  float m_min = 0;
  float m_max = 1;
  float m_value = 0;
};

}  // namespace ui
