/*
 * Turns SDL's event queue into the engine's input events. Poll empties the queue, and Translate
 * passes each event to the code for its kind, which appends to the caller's list or drops the
 * event. The mouse and touches both end as finger events, in coordinates whose y runs up from the
 * bottom of the screen. Between events only the mouse's position, its left button and the typing
 * state are remembered.
 */
#include "platform/sdl_input.h"

#include <SDL.h>

#include "platform/handle.h"

namespace platform {
namespace {

using engine::Key;
using Type = engine::InputEvent::Type;

// Mouse events carry no finger id, so they share this one, which ties a press to its moves and its
// release.
constexpr std::int64_t kMouseFinger = -1;

Key KeyOf(const SDL_Keysym& key) {
  // These go by meaning, so that they follow a player who has remapped them.
  if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) return Key::Back;
  if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) return Key::Enter;
  if (key.sym == SDLK_BACKSPACE) return Key::Backspace;
  // These four go by their place on the keyboard, so they stay under the same fingers in any
  // layout. On Dvorak the key that types "e" gives Key::D.
  if (key.scancode == SDL_SCANCODE_D) return Key::D;
  if (key.scancode == SDL_SCANCODE_F) return Key::F;
  if (key.scancode == SDL_SCANCODE_J) return Key::J;
  if (key.scancode == SDL_SCANCODE_K) return Key::K;
  return Key::None;
}

// The masks match the left and the right modifier alike.
bool IsPaste(const SDL_Keysym& key) {
  return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

std::string ClipboardText() {
  // SDL allocates this text and the caller must free it; the handle does so once the string has
  // been copied.
  const Handle<char, SDL_free> text(SDL_GetClipboardText());
  return text ? text.get() : "";
}

// A minimised window can come back maximised, so that counts as restored too. Restored may
// therefore arrive with no Minimised before it.
void TranslateWindow(Uint8 change, std::vector<engine::InputEvent>& events) {
  if (change == SDL_WINDOWEVENT_MINIMIZED) events.push_back({.type = Type::Minimised});
  if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) {
    events.push_back({.type = Type::Restored});
  }
}

}  // namespace

SdlInput::SdlInput(engine::Vec2i screenSize) : m_screenSize(screenSize) {
  // Otherwise every touch would come twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that gives the window focus counts as a tap.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // On a desktop SDL turns text input on when video starts. This brings it in line with m_typing,
  // and works only once the display exists.
  SDL_StopTextInput();
}

// Appends to the list and leaves clearing it to the caller.
void SdlInput::Poll(Events& events) {
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, events);
}

void SdlInput::SetTyping(bool typing) {
  m_typing = typing;
  typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void SdlInput::Translate(const SDL_Event& event, Events& events) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
      return TranslateMouse(event, events);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return TranslateFinger(event, events);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return TranslateKey(event, events);
    case SDL_TEXTINPUT:
      // Text still queued when typing ends is dropped.
      if (m_typing) events.push_back({.type = Type::Text, .text = event.text.text});
      return;
    case SDL_WINDOWEVENT:
      return TranslateWindow(event.window.event, events);
    case SDL_QUIT:
      return events.push_back({.type = Type::Quit});
    default:
      return;
  }
}

void SdlInput::TranslateMouse(const SDL_Event& event, Events& events) {
  // SDL counts y from the top. On a screen 960 high, y = 100 becomes 860.
  const auto moveTo = [this](int x, int y) { m_mouse = {x, m_screenSize.y - static_cast<float>(y)}; };
  if (event.type == SDL_MOUSEWHEEL) {
    // The wheel event is placed at the last position that a move or a left click left behind.
    events.push_back({.type = Type::Wheel, .position = m_mouse, .wheel = {event.wheel.preciseX, event.wheel.preciseY}});
  } else if (event.type == SDL_MOUSEMOTION) {
    moveTo(event.motion.x, event.motion.y);
    // Moves without the button still update m_mouse but send nothing, as a finger can't hover.
    if (m_mouseDown) events.push_back({.type = Type::FingerMove, .finger = kMouseFinger, .position = m_mouse});
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    moveTo(event.button.x, event.button.y);
    m_mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
    const Type type = m_mouseDown ? Type::FingerDown : Type::FingerUp;
    events.push_back({.type = type, .finger = kMouseFinger, .position = m_mouse});
  }
}

void SdlInput::TranslateFinger(const SDL_Event& event, Events& events) const {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // A touchpad's fingers move the mouse; they are not on the screen.
  if (SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
  const Type type = event.type == SDL_FINGERDOWN ? Type::FingerDown
                    : event.type == SDL_FINGERUP ? Type::FingerUp
                                                 : Type::FingerMove;
  // SDL gives touches as fractions from 0 to 1. On a 540x960 screen (0.5, 0.25) becomes (270,
  // 720).
  const engine::Vec2 position = engine::Vec2(touch.x, 1 - touch.y) * m_screenSize;
  events.push_back({.type = type, .finger = touch.fingerId, .position = position});
}

void SdlInput::TranslateKey(const SDL_Event& event, Events& events) const {
  const bool down = event.type == SDL_KEYDOWN;
  // Comes before the test for repeats, so holding the keys pastes again.
  if (down && m_typing && IsPaste(event.key.keysym)) events.push_back({.type = Type::Text, .text = ClipboardText()});
  const Key key = KeyOf(event.key.keysym);
  // A held key counts as one press, except Backspace, which goes on erasing.
  if (key == Key::None || (event.key.repeat && key != Key::Backspace)) return;
  events.push_back({.type = down ? Type::KeyDown : Type::KeyUp, .key = key});
}

}  // namespace platform
