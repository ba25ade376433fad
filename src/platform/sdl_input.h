#pragma once

#include "engine/ports/input_source.h"

union SDL_Event;

namespace platform {

// Touch, the mouse as one more finger, keys and the window's state. Make it after the display.
class SdlInput : public engine::InputSource {
 public:
  explicit SdlInput(engine::Vec2i screenSize);

  void Poll(std::vector<engine::InputEvent>& events) override;
  void SetTyping(bool typing) override;

 private:
  using Events = std::vector<engine::InputEvent>;

  void Translate(const SDL_Event& event, Events& events);
  void TranslateMouse(const SDL_Event& event, Events& events);
  void TranslateFinger(const SDL_Event& event, Events& events) const;
  void TranslateKey(const SDL_Event& event, Events& events) const;

  engine::Vec2 m_screenSize;
  engine::Vec2 m_mouse{0, 0};
  bool m_mouseDown = false;
  bool m_typing = false;
};

}  // namespace platform
