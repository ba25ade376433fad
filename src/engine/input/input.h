#pragma once

#include <span>
#include <vector>

#include "engine/app.h"
#include "engine/ports/input_source.h"
#include "engine/scene/ref.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int fingerId = 0;  // the lowest number that was free when the finger came down
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0, 0};  // screen pixels from the bottom left
  bool onUi = false;    // it began on a control, which has it
};

class Input : public Service {
 public:
  // This frame's touches in the order they happened. A tap inside one frame is here twice: began, then ended.
  // A pause cancels every finger, which shows in the first frame after it.
  static std::span<const Touch> Touches() { return Self().m_touches; }
  // Whether the key went down in this frame.
  static bool KeyDown(Key key);
  // This frame's events as they came, for a field that is being typed in.
  static std::span<const InputEvent> Events() { return Self().m_events; }

  // While the owner lives, the key is a finger at that world point. It never presses UI.
  static void MapKeyToTouch(const Object& owner, Key key, Vec2 worldPoint);
  static void UnmapKeys(const Object& owner);

  // Turns text events on, and mapped keys off.
  static void SetTyping(bool typing);

  std::span<const InputEvent> Fetch();
  void Dispatch();
  void OnPause(bool paused) override;

 private:
  struct Finger {
    std::int64_t source;  // the device's number for it, or the key
    bool isKey;
    Touch touch;
    bool reported;
  };
  struct KeyTouch {
    Ref<const Object> owner;
    Key key;
    Vec2 worldPoint;
  };

  static Input& Self() { return App::Current().Get<Input>(); }
  void Handle(const InputEvent& event);
  void PressKey(Key key);
  Finger* FindFinger(std::int64_t source, bool isKey);
  void Begin(std::int64_t source, bool isKey, Vec2 position);
  void End(Finger& finger, TouchPhase phase);

  std::vector<InputEvent> m_events;
  std::vector<Finger> m_fingers;
  std::vector<Touch> m_touches;
  std::vector<Touch> m_cancelledByPause;
  std::vector<KeyTouch> m_keyTouches;
  bool m_typing = false;
};

}  // namespace engine
