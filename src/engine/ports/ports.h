#pragma once

namespace engine {

class Clock;
class Display;
class Glyphs;
class InputSource;

// What the engine needs of a device. Whoever makes the App owns these, and keeps them until it is gone.
struct Ports {
  Clock* clock = nullptr;
  Display* display = nullptr;
  Glyphs* glyphs = nullptr;
  InputSource* input = nullptr;
};

}  // namespace engine
