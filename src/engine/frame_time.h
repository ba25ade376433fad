#pragma once

#include <cstdint>

#include "engine/app.h"
#include "engine/fwd.h"

namespace engine {

// The clocks of the frame, in seconds. Game time stands still while the app is paused.
class Time : public Service {
 public:
  static double Now() { return Self().m_now; }
  static float Delta() { return static_cast<float>(Self().m_delta); }
  // Delta without the jitter. What it holds over is paid back, so its sum keeps up with Now.
  static double SmoothDelta() { return Self().m_smoothDelta; }

  static double UnscaledNow() { return Self().m_unscaledNow; }
  static float UnscaledDelta() { return static_cast<float>(Self().m_unscaledDelta); }
  static float Scale() { return Self().m_scale; }
  static void SetScale(float scale) { Self().m_scale = scale; }

  // Read from the device at this moment, pauses included.
  static double SinceStartup();
  // Delta, except for the system's nodes, whose time goes on while they cover the game.
  static float DeltaOf(const Node& node, bool unscaled = false);
  static float SystemDelta() { return static_cast<float>(Self().m_systemDelta); }
  static std::int64_t Frame() { return Self().m_frame; }

  Time();
  // `gameRan` and `systemRan` tell whether the time since the last frame counts for them.
  void BeginFrame(bool gameRan, bool systemRan);
  double DeltaFor(bool system, bool unscaled) const {
    return system ? m_systemDelta : unscaled ? m_unscaledDelta : m_delta;
  }

 private:
  static Time& Self() { return App::Current().Get<Time>(); }
  void Smooth();

  double m_startup;
  double m_lastFrame;
  double m_now = 0;
  double m_delta = 0;
  double m_unscaledNow = 0;
  double m_unscaledDelta = 0;
  double m_systemDelta = 0;
  double m_smoothDelta = 0;
  double m_usualDelta = 1.0 / 60;
  double m_heldOver = 0;
  float m_scale = 1;
  std::int64_t m_frame = 0;
};

}  // namespace engine
