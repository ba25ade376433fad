/*
 * Measures each frame and advances the game's clocks. BeginFrame() must run once a frame, before
 * the frame's values are read; Smooth() then evens out the new delta.
 */
#include "engine/frame_time.h"

#include <algorithm>

#include "engine/ports/clock.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Smoothing never leaves motion further than this from the music, so a stall is caught up at once.
constexpr double kMaxHeldOver = 0.004;
constexpr double kPayBackShare = 0.25;
constexpr double kAverageWeight = 0.1;
constexpr double kLongestUsualFrame = 0.05;

double ReadClock() { return App::Current().GetPorts().clock->Monotonic(); }

}  // namespace

Time::Time() : m_startup(ReadClock()), m_lastFrame(m_startup) {}

double Time::SinceStartup() { return ReadClock() - Self().m_startup; }

float Time::DeltaOf(const Node& node, bool unscaled) {
  return static_cast<float>(Self().DeltaFor(node.IsSystem(), unscaled));
}

void Time::BeginFrame(bool gameRan, bool systemRan) {
  const double now = ReadClock();
  // The last frame's time moves on even when nothing ran, so a pause never lands in one later
  // delta.
  const double passed = now - std::exchange(m_lastFrame, now);
  ++m_frame;
  m_systemDelta = systemRan ? passed : 0;
  m_unscaledDelta = gameRan ? passed : 0;
  m_delta = m_unscaledDelta * m_scale;
  m_unscaledNow += m_unscaledDelta;
  m_now += m_delta;
  Smooth();
}

void Time::Smooth() {
  if (m_delta == 0) {
    m_smoothDelta = 0;
    return;
  }
  m_usualDelta += (std::min(m_delta, kLongestUsualFrame) - m_usualDelta) * kAverageWeight;
  const double owed = m_heldOver + m_delta;
  // With a usual frame of 0.0164 and 0.020 owed, this gives 0.0173 and holds 0.0027 over for the
  // next frame.
  const double wanted = m_usualDelta + (owed - m_usualDelta) * kPayBackShare;
  m_smoothDelta = std::max(0.0, std::clamp(wanted, owed - kMaxHeldOver, owed + kMaxHeldOver));
  m_heldOver = owed - m_smoothDelta;
}

}  // namespace engine
