#include "platform/frame_limiter.h"

#include <algorithm>

namespace platform {

double FrameLimiter::PauseAfterFrame(double now, int rate) {
  const double period = 1.0 / std::max(1, rate);
  m_nextFrame += period;
  // Frames lost to a stall are dropped, not made up in a burst.
  if (m_nextFrame < now - period) m_nextFrame = now;
  return std::max(0.0, m_nextFrame - now);
}

}  // namespace platform
