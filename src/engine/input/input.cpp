/*
 * Turns the device's events into touches and pointer calls. Fetch() takes in a frame's events and
 * Dispatch() then works through them, with m_fingers holding what is down from one frame to the
 * next. A mapped key acts as a finger at its point in the world. Begin() and End() report at once;
 * Dispatch() adds one touch for each finger still down and not yet reported.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/pointer.h"

namespace engine {
namespace {

using Type = InputEvent::Type;

ui::Pointer& Pointer() { return App::Current().Get<ui::Pointer>(); }

}  // namespace

bool Input::KeyDown(Key key) {
  return std::ranges::any_of(
      Events(), [key](const InputEvent& event) { return event.type == Type::KeyDown && event.key == key; });
}

void Input::MapKeyToTouch(const Object& owner, Key key, Vec2 worldPoint) {
  // A key has one mapping, and the latest wins.
  std::erase_if(Self().m_keyTouches, [key](const KeyTouch& mapped) { return mapped.key == key; });
  Self().m_keyTouches.push_back({owner, key, worldPoint});
}

void Input::UnmapKeys(const Object& owner) {
  std::erase_if(Self().m_keyTouches, [&](const KeyTouch& mapped) { return mapped.owner.Get() == &owner; });
}

void Input::SetTyping(bool typing) {
  Self().m_typing = typing;
  App::Current().GetPorts().input->SetTyping(typing);
}

std::span<const InputEvent> Input::Fetch() {
  m_events.clear();
  App::Current().GetPorts().input->Poll(m_events);
  return m_events;
}

void Input::Dispatch() {
  m_touches.clear();
  if (App::Current().IsMinimised()) return;
  // Touches that a pause cancelled wait here until it is over, and are then given out first.
  if (!App::Current().IsPaused()) {
    m_touches.assign(m_cancelledByPause.begin(), m_cancelledByPause.end());
    m_cancelledByPause.clear();
  }
  for (Finger& finger : m_fingers) {
    finger.touch.phase = TouchPhase::Stationary;
    finger.reported = false;
  }
  for (const InputEvent& event : m_events) Handle(event);
  for (const Finger& finger : m_fingers) {
    if (!finger.reported) m_touches.push_back(finger.touch);
  }
}

void Input::Handle(const InputEvent& event) {
  const bool isKey = event.type == Type::KeyDown || event.type == Type::KeyUp;
  // Key codes and finger numbers may coincide, so isKey is part of the search.
  Finger* finger = FindFinger(isKey ? static_cast<int>(event.key) : event.finger, isKey);
  switch (event.type) {
    case Type::FingerDown:
      // The same finger down again means its end was never seen, so the old touch is cancelled
      // first.
      if (finger) End(*finger, TouchPhase::Cancelled);
      Begin(event.finger, false, event.position);
      break;
    case Type::FingerMove:
    case Type::FingerUp:
      if (!finger) break;
      finger->touch.position = event.position;
      finger->touch.phase = TouchPhase::Moved;
      Pointer().Move(finger->touch.fingerId, Camera::ScreenToWorld(event.position));
      if (event.type == Type::FingerUp) End(*finger, TouchPhase::Ended);
      break;
    case Type::FingerCancel:
      if (finger) End(*finger, TouchPhase::Cancelled);
      break;
    case Type::KeyDown:
      // A repeat of a key already held starts nothing new.
      if (!finger) PressKey(event.key);
      break;
    case Type::KeyUp:
      if (finger) End(*finger, TouchPhase::Ended);
      break;
    case Type::Wheel:
      Pointer().Wheel(Camera::ScreenToWorld(event.position), event.wheel);
      break;
    default:
      break;
  }
}

void Input::PressKey(Key key) {
  const auto mapped = std::ranges::find(m_keyTouches, key, &KeyTouch::key);
  // Typing or a vanished owner only keeps new presses out; a key already down still ends through
  // KeyUp.
  if (m_typing || mapped == m_keyTouches.end() || !mapped->owner) return;
  Begin(static_cast<int>(key), true, Camera::WorldToScreen(mapped->worldPoint));
}

Input::Finger* Input::FindFinger(std::int64_t source, bool isKey) {
  const auto found =
      std::ranges::find_if(m_fingers, [&](const Finger& each) { return each.source == source && each.isKey == isKey; });
  return found == m_fingers.end() ? nullptr : &*found;
}

void Input::Begin(std::int64_t source, bool isKey, Vec2 position) {
  // Takes the lowest free number: with 0 and 2 down, the next is 1.
  int id = 0;
  while (std::ranges::any_of(m_fingers, [id](const Finger& finger) { return finger.touch.fingerId == id; })) ++id;
  const bool onUi = !isKey && Pointer().Down(id, Camera::ScreenToWorld(position));
  const Touch touch{id, TouchPhase::Began, position, onUi};
  m_fingers.push_back({source, isKey, touch, true});
  m_touches.push_back(touch);
}

void Input::End(Finger& finger, TouchPhase phase) {
  // A copy, because erasing the finger below leaves the reference invalid. The finger is gone from
  // m_fingers before Up() runs.
  Touch touch = finger.touch;
  touch.phase = phase;
  m_touches.push_back(touch);
  m_fingers.erase(m_fingers.begin() + (&finger - m_fingers.data()));
  Pointer().Up(touch.fingerId, phase == TouchPhase::Cancelled);
}

void Input::OnPause(bool paused) {
  // Cleared first, so that m_cancelledByPause gets just the touches that End() adds here.
  m_touches.clear();
  while (!m_fingers.empty()) End(m_fingers.back(), TouchPhase::Cancelled);
  if (paused) m_cancelledByPause = m_touches;
}

}  // namespace engine
