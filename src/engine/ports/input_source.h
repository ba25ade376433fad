#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

// The letters name places on the keyboard, whatever its layout prints there.
enum class Key { None, Back, Enter, Backspace, D, F, J, K };

struct InputEvent {
  enum class Type {
    FingerDown,
    FingerMove,
    FingerUp,
    FingerCancel,
    Wheel,
    KeyDown,  // only Backspace repeats while held
    KeyUp,
    Text,  // typed or pasted
    Minimised,
    Restored,
    Quit,
  };

  Type type{};
  std::int64_t finger = 0;  // any number that tells the fingers now down apart
  Vec2 position{0, 0};      // screen pixels from the bottom left
  Vec2 wheel{0, 0};         // notches; y is positive away from the user
  Key key = Key::None;
  std::string text{};
};

class InputSource {
 public:
  virtual ~InputSource() = default;

  // Appends what has happened since the last call, in order.
  virtual void Poll(std::vector<InputEvent>& events) = 0;
  // Text events come only while this is on.
  virtual void SetTyping(bool typing) = 0;
};

}  // namespace engine
