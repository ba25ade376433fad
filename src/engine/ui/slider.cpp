/*
 * Turns the pointer's horizontal position into a value, which SetValue clamps, shows through the
 * fill and the handle, and then announces if it changed.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"

namespace ui {

Slider::Slider(Image* fill, engine::Node* handle) : m_fill(fill), m_handle(handle) { Show(); }

void Slider::SetRange(float min, float max) {
  m_min = min;
  // Keeps the bounds in order, as std::clamp requires. The old value is then clamped to them,
  // which may emit onValueChanged.
  m_max = std::max(min, max);
  SetValue(m_value);
}

void Slider::SetValue(float value) {
  const float before = std::exchange(m_value, std::clamp(value, m_min, m_max));
  Show();
  if (m_value != before) onValueChanged.Emit(m_value);
}

void Slider::Show() {
  const float share = NormalizedValue();
  if (m_fill) m_fill->SetFillAmount(share);
  if (m_handle) m_handle->SetAnchors({share, m_handle->AnchorMin().y}, {share, m_handle->AnchorMax().y});
}

void Slider::OnDrag(const PointerEvent& event) {
  const engine::Rect track = GetNode().WorldRect();
  // A finger beyond the track gives a value that SetValue limits.
  SetValue(engine::Lerp(m_min, m_max, (event.position.x - track.min.x) / track.Width()));
}

}  // namespace ui
