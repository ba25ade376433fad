#pragma once

#include <functional>
#include <memory>

#include "engine/async/task.h"
#include "engine/fwd.h"
#include "engine/math.h"
#include "engine/tween/ease.h"

// A tween starts by itself, belongs to its target's node and dies with it; it goes on while the node is hidden. It
// takes its starting value when its delay is over, and eases out unless told otherwise.
namespace tween {

struct Track;

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

// A handle: dropping it leaves the tween running, and a default or finished one does nothing. It can be awaited.
class Tween : public engine::Wait {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<Track> track) : m_track(std::move(track)) {}
  virtual ~Tween() = default;

  Tween Ease(tween::Ease ease) const;
  Tween Delay(float seconds) const;
  // `count` is the number of plays in all.
  Tween Loops(int count, Loop kind = Loop::Restart) const;
  Tween Unscaled() const;
  // A callback that reaches beyond the target's own tree needs engine::Bind.
  Tween OnStart(std::function<void()> call) const;
  Tween OnUpdate(std::function<void()> call) const;
  Tween OnComplete(std::function<void()> call) const;

  bool IsActive() const;
  // Stops where it is.
  void Kill() const;
  // Jumps to its end and calls back. An endless one is only stopped.
  void Complete() const;

  bool IsOver(const Tick&) override { return !IsActive(); }

 private:
  friend class Sequence;

  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<Track> m_track;
};

// Tweens and calls on one timeline. Set a tween's own options before adding it.
class Sequence final : public Tween {
 public:
  explicit Sequence(engine::Node& owner);

  // After all that is in it so far.
  Sequence& Append(const Tween& tween);
  // Together with the last one appended.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float time, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> call);

 private:
  float m_lastAppend = 0;
};

// To an anchored position.
Tween Move(engine::Node& node, engine::Vec2 to, float duration);
Tween MoveX(engine::Node& node, float to, float duration);
Tween MoveY(engine::Node& node, float to, float duration);
Tween MoveLocal(engine::Node& node, engine::Vec2 to, float duration);
Tween MoveLocalY(engine::Node& node, float to, float duration);
Tween MoveWorld(engine::Node& node, engine::Vec2 to, float duration);
Tween Scale(engine::Node& node, engine::Vec2 to, float duration);
Tween Scale(engine::Node& node, float to, float duration);
// Sets `from` at once.
Tween Scale(engine::Node& node, float from, float to, float duration);
Tween Rotate(engine::Node& node, float degrees, float duration);
Tween SizeDelta(engine::Node& node, engine::Vec2 to, float duration);
// The alpha of the node and all below it.
Tween Fade(engine::Node& node, float to, float duration);
Tween Fade(engine::Graphic& graphic, float to, float duration);
Tween Tint(engine::Graphic& graphic, engine::Color to, float duration);
Tween Fill(ui::Image& image, float to, float duration);
Tween Value(engine::Node& owner, float from, float to, float duration, std::function<void(float)> set);
Tween DelayedCall(engine::Component& owner, float seconds, std::function<void()> call);

// Every tween that belongs to the node, those of its graphics included.
void Kill(const engine::Node& node);
void Complete(const engine::Node& node);

}  // namespace tween
