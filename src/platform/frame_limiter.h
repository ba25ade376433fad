#pragma once

namespace platform {

// Frames follow a fixed grid of moments, so that oversleeping one doesn't lower the rate.
class FrameLimiter {
 public:
  // The seconds to sleep after a frame that ended at `now`.
  double PauseAfterFrame(double now, int rate);

 private:
  double m_nextFrame = 0;
};

}  // namespace platform
