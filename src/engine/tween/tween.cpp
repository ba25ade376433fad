/*
 * Builds motions and timelines as tracks that the runner keeps and steps, and hands back weak
 * handles on them. A factory such as Move wraps a getter and a setter in one function of the eased
 * time and passes it to the runner; chained options then write straight into the track. A sequence
 * is a track with no motion of its own, which takes over other tracks as parts and grows to cover
 * them.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_runner.h"
#include "engine/ui/image.h"

namespace tween {

using engine::Node;
using engine::Vec2;

namespace {

// The start is read on the first step and then kept, so later laps run from the same value. At `t`
// 1 it sets `to` itself, free of rounding; from 10 to 20, a `t` of 0.25 gives 12.5.
template <class T, class Get, class Set>
Tween Towards(Node& owner, T to, float duration, Get get, Set set) {
  return Tween(Runner::Get().Add(owner, duration, [=, from = std::optional<T>()](float t) mutable {
    if (!from) from = get();
    set(t == 1 ? to : engine::Lerp(*from, to, t));
  }));
}

// The owner decides how long the tween lives, but the target is held by reference and must last as
// long.
template <class Target, class T>
Tween Property(Node& owner, Target& target, T (Target::*get)() const, void (Target::*set)(T), T to, float duration) {
  return Towards(
      owner, to, duration, [&target, get] { return (target.*get)(); },
      [&target, set](T value) { (target.*set)(value); });
}

}  // namespace

// Does nothing once the track is gone. The result is a plain Tween, so the methods of a Sequence
// can't be chained after an option.
template <class Change>
Tween Tween::With(Change change) const {
  if (const auto track = m_track.lock()) change(*track);
  return Tween(m_track);
}

Tween Tween::Ease(tween::Ease ease) const {
  return With([&](Track& track) { track.ease = ease; });
}

Tween Tween::Delay(float seconds) const {
  return With([&](Track& track) { track.delay = seconds; });
}

Tween Tween::Loops(int count, Loop kind) const {
  return With([&](Track& track) {
    // A count of 0 still plays once, and a negative one is endless.
    track.loops = count < 0 ? kForever : std::max(count, 1);
    track.loop = kind;
  });
}

Tween Tween::Unscaled() const {
  return With([](Track& track) { track.unscaled = true; });
}

Tween Tween::OnStart(std::function<void()> call) const {
  return With([&](Track& track) { track.onStart = std::move(call); });
}

Tween Tween::OnUpdate(std::function<void()> call) const {
  return With([&](Track& track) { track.onUpdate = std::move(call); });
}

Tween Tween::OnComplete(std::function<void()> call) const {
  return With([&](Track& track) { track.onComplete = std::move(call); });
}

bool Tween::IsActive() const {
  const auto track = m_track.lock();
  return track && !track->killed && track->owner;
}

// Only marks the track, so a callback of that same track may call it; the runner drops it at the
// end of a run.
void Tween::Kill() const {
  With([](Track& track) { track.killed = true; });
}

void Tween::Complete() const {
  With([](Track& track) {
    // Seek calls `onStart` too if it was still to come. An endless track has no end to seek.
    if (track.loops != kForever) track.Seek(track.Length());
    track.killed = true;
  });
}

// The length starts at 0, so a sequence still empty when the runner steps it ends there and takes
// no more parts.
Sequence::Sequence(Node& owner) : Tween(Runner::Get().Add(owner, 0, {})) {}

Sequence& Sequence::Append(const Tween& tween) {
  // Taken before Insert lengthens the track: at a duration of 0.5, a tween of 0.3 starts at 0.5
  // and leaves 0.8, and a Join after it starts at 0.5 too.
  With([this](Track& track) { m_lastAppend = track.duration; });
  return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) { return Insert(m_lastAppend, tween); }

Sequence& Sequence::Insert(float time, const Tween& tween) {
  const auto track = m_track.lock();
  const auto part = tween.m_track.lock();
  if (!track || !part) return *this;
  if (part->loops == kForever) throw std::logic_error("An endless tween can't be part of a sequence");
  // The runner now drops the part from its own list, and `parts` keeps it alive.
  part->inSequence = true;
  track->parts.push_back({time, part});
  // The part's length is read once, so a delay or loops set on it later don't stretch the
  // timeline.
  track->duration = std::max(track->duration, time + static_cast<float>(part->Length()));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // At a duration of 1, a gap of 0.5 leaves 1.5 and `m_lastAppend` at 1, so a Join next starts
  // with the gap.
  With([&](Track& track) { m_lastAppend = std::exchange(track.duration, track.duration + seconds); });
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
  // A track of length 0 finishes as soon as the timeline reaches it, and that makes the call.
  if (IsActive()) Append(Tween(Runner::Get().Add(*m_track.lock()->owner, 0, {})).OnComplete(std::move(call)));
  return *this;
}

Tween Move(Node& node, Vec2 to, float duration) {
  return Property(node, node, &Node::Position, &Node::SetPosition, to, duration);
}

Tween MoveX(Node& node, float to, float duration) {
  return Towards(
      node, to, duration, [&node] { return node.Position().x; }, [&node](float x) { node.SetX(x); });
}

Tween MoveY(Node& node, float to, float duration) {
  return Towards(
      node, to, duration, [&node] { return node.Position().y; }, [&node](float y) { node.SetY(y); });
}

Tween MoveLocal(Node& node, Vec2 to, float duration) {
  return Property(node, node, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}

Tween MoveLocalY(Node& node, float to, float duration) {
  return Towards(
      node, to, duration, [&node] { return node.LocalPosition().y; },
      [&node](float y) {
        // Reads x afresh on each step, so that another motion along x can go on meanwhile.
        node.SetLocalPosition({node.LocalPosition().x, y});
      });
}

Tween MoveWorld(Node& node, Vec2 to, float duration) {
  return Property(node, node, &Node::WorldPosition, &Node::SetWorldPosition, to, duration);
}

Tween Scale(Node& node, Vec2 to, float duration) {
  return Property<Node, Vec2>(node, node, &Node::Scale, &Node::SetScale, to, duration);
}

Tween Scale(Node& node, float to, float duration) { return Scale(node, Vec2{to, to}, duration); }

Tween Scale(Node& node, float from, float to, float duration) {
  // Set here and not on the first step, or the old scale would show during a delay.
  node.SetScale(from);
  return Value(node, from, to, duration, [&node](float scale) { node.SetScale(scale); });
}

Tween Rotate(Node& node, float degrees, float duration) {
  return Property(node, node, &Node::Rotation, &Node::SetRotation, degrees, duration);
}

Tween SizeDelta(Node& node, Vec2 to, float duration) {
  return Property(node, node, &Node::SizeDelta, &Node::SetSizeDelta, to, duration);
}

Tween Fade(Node& node, float to, float duration) {
  return Property(node, node, &Node::Alpha, &Node::SetAlpha, to, duration);
}

Tween Fade(engine::Graphic& graphic, float to, float duration) {
  return Property(graphic.GetNode(), graphic, &engine::Graphic::Alpha, &engine::Graphic::SetAlpha, to, duration);
}

Tween Tint(engine::Graphic& graphic, engine::Color to, float duration) {
  return Property(graphic.GetNode(), graphic, &engine::Graphic::GetColor, &engine::Graphic::SetColor, to, duration);
}

Tween Fill(ui::Image& image, float to, float duration) {
  return Property(image.GetNode(), image, &ui::Image::FillAmount, &ui::Image::SetFillAmount, to, duration);
}

Tween Value(Node& owner, float from, float to, float duration, std::function<void(float)> set) {
  return Towards(
      owner, to, duration, [from] { return from; }, std::move(set));
}

Tween DelayedCall(engine::Component& owner, float seconds, std::function<void()> call) {
  // The wait is a duration with nothing to apply, so even 0 seconds calls back from the runner and
  // not from here.
  return Tween(Runner::Get().Add(owner.GetNode(), seconds, {})).OnComplete(std::move(call));
}

void Kill(const Node& node) { Runner::Get().ForEachOf(node, &Tween::Kill); }

void Complete(const Node& node) { Runner::Get().ForEachOf(node, &Tween::Complete); }

}  // namespace tween
