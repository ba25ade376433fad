/*
 * Moves the content node and reads the scroll offset back from its position, so no second copy has
 * to agree with it. A drag places the content directly, with resistance past the ends, while
 * Update measures the speed. After the release, or after a wheel notch, Update lets that speed run
 * out and pulls any overshoot back. It reports a changed offset at the end of the frame's step.
 */
#include "engine/ui/scroll_view.h"

#include "engine/frame_time.h"
#include "engine/ui/box.h"

namespace ui {
namespace {

// Rates are per second, lengths canvas units.
constexpr float kFriction = 3;
constexpr float kEdgeFriction = 28;
constexpr float kSpring = 14;
constexpr float kVelocityFollow = 20;
// A decaying speed would never reach zero by itself, so a slower one is cut off.
constexpr float kRestSpeed = 12;
constexpr float kStretch = 0.55f;
constexpr float kWheelStep = 260;

}  // namespace

ScrollView::ScrollView(engine::Node& content, Direction direction)
    : m_content(content), m_axis(direction == Direction::Vertical ? 1 : 0) {
  content.Parent()->SetClips(true);
  IsVertical() ? Box(content).Fill().Top(0).Pivot(0.5f, 1) : Box(content).Fill().Left(0).Pivot(0, 0.5f);
}

float ScrollView::Offset() const { return IsVertical() ? m_content.OffsetMax().y : -m_content.OffsetMin().x; }

float ScrollView::MaxOffset() const { return std::max(0.0f, m_content.Size()[m_axis] - ViewLength()); }

void ScrollView::Place(float offset) { IsVertical() ? m_content.SetY(offset) : m_content.SetX(-offset); }

void ScrollView::SetOffset(float offset) {
  StopMovement();
  // Taking off the overshoot clamps: with a maximum of 500, 620 becomes 620 - 120. m_dragOffset
  // follows, so that a drag in progress goes on from here.
  Place(m_dragOffset = offset - Overshoot(offset));
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  m_dragging = true;
  m_dragOffset = Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const engine::Vec2 moved = GetNode().ToWorld().Inverse().Direction(event.delta);
  m_dragOffset += IsVertical() ? moved.y : -moved.x;
  const float over = Overshoot(m_dragOffset);
  // Grows ever more slowly and stays below the view's length: in a view of 400, 100 too far shows
  // as 55 / 1.1375, about 48.
  const float stretched = over * kStretch / (1 + std::abs(over) * kStretch / ViewLength());
  Place(m_dragOffset - over + stretched);
}

void ScrollView::OnWheel(engine::Vec2 notches) {
  // As speed, so that the list glides by one step a notch instead of jumping.
  const float push = (IsHorizontal() ? notches.x - notches.y : -notches.y) * kWheelStep * kFriction;
  // A glide covers its speed divided by the friction, so a notch's 780 units a second carry about
  // 260. Notches in the same direction add up; one against the motion replaces it.
  m_velocity = push * m_velocity > 0 ? m_velocity + push : push;
}

void ScrollView::OnDisable() {
  m_dragging = false;
  // No update will spring the content back while disabled, so it is put within its limits at once.
  SetOffset(Offset());
}

void ScrollView::Update() {
  const float seconds = engine::Time::DeltaOf(GetNode(), true);
  if (seconds <= 0) return;
  if (m_dragging) {
    // Follows the content smoothly, so one uneven frame hardly changes the throw, and a finger
    // held still lets the speed die down.
    m_velocity =
        engine::Lerp(m_velocity, (Offset() - m_lastOffset) / seconds, engine::Clamp01(seconds * kVelocityFollow));
  } else {
    Glide(seconds);
  }
  // Comes last, because the speed above needs the previous frame's offset. Jumps by SetOffset are
  // reported here too.
  if (std::exchange(m_lastOffset, Offset()) != Offset()) onScrolled.Emit(Offset());
}

void ScrollView::Glide(float seconds) {
  const float over = Overshoot(Offset());
  if (over == 0 && m_velocity == 0) return;
  const float friction = over == 0 ? kFriction : kEdgeFriction;
  const float kept = std::exp(-friction * seconds);
  // The exact distance under decaying speed, so that the frame rate doesn't change how far it
  // glides: 600 a second for 0.1 s gives about 52.
  const float travelled = m_velocity * (1 - kept) / friction;
  m_velocity = std::abs(m_velocity) < kRestSpeed ? 0 : m_velocity * kept;
  // The last half unit goes in one step, since the exponential pull alone would never finish.
  const float pulledBack = std::abs(over) < 0.5f ? over : over * (1 - std::exp(-kSpring * seconds));
  Place(Offset() + travelled - pulledBack);
}

}  // namespace ui
