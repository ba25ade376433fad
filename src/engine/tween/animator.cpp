/*
 * Poses nodes from keyframe clips and swaps sprites by skin. Play picks a clip and shows its first
 * pose; Update moves the time on, poses again and, at the end of a clip that doesn't loop, starts
 * the follower or stops. m_clip points into m_clips, a map that keeps its elements in place as
 * others are added.
 */
#include "engine/tween/animator.h"

#include "engine/frame_time.h"

namespace engine {
namespace {

// Needs at least one key, in order of time. Before the first key and from the last one on, the
// value holds. Linear keys of 10 at time 0 and 30 at time 2 give 15 at time 0.5.
float Sample(const std::vector<Keyframe>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return next->value;
  const Keyframe& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  // Here last.time <= time < next->time, so the divisor is above zero even when keys share a time.
  return Lerp(last.value, next->value, tween::Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

void Apply(Node& node, AnimationCurve::Property property, float value) {
  using enum AnimationCurve::Property;
  // clang-format off
  switch (property) {
    case X: return node.SetX(value);
    case Y: return node.SetY(value);
    case Scale: return node.SetScale(value);
    case ScaleX: return node.SetScale({value, node.Scale().y});
    case ScaleY: return node.SetScale({node.Scale().x, value});
    case Rotation: return node.SetRotation(value);
    case Alpha: return node.SetAlpha(value);
  }
  // clang-format on
}

}  // namespace

float AnimationClip::Duration() const {
  float duration = 0;
  for (const AnimationCurve& curve : curves) {
    if (!curve.keys.empty()) duration = std::max(duration, curve.keys.back().time);
  }
  return duration;
}

void Animator::AddClip(std::string name, AnimationClip clip) { m_clips[std::move(name)] = std::move(clip); }

void Animator::AddSkin(std::string name, std::vector<SkinPiece> pieces) {
  m_skins[std::move(name)] = std::move(pieces);
}

bool Animator::Play(std::string_view name, std::string_view then) {
  const auto found = m_clips.find(name);
  if (found == m_clips.end()) return false;
  m_clip = &found->second;
  m_clipName = found->first;
  m_nextClip = then;
  m_time = 0;
  Pose();
  return true;
}

float Animator::DurationOf(std::string_view name) const {
  const auto found = m_clips.find(name);
  return found == m_clips.end() ? 0 : found->second.Duration();
}

bool Animator::SetSkin(std::string_view name) {
  const auto found = m_skins.find(name);
  if (found == m_skins.end()) return false;
  m_skinName = found->first;
  for (const SkinPiece& piece : found->second) {
    if (piece.slot) piece.slot->SetSprite(piece.sprite);
  }
  return true;
}

void Animator::OnEnable() { Play(m_defaultClip); }

void Animator::Update() {
  if (!m_clip) return;
  const float duration = m_clip->Duration();
  m_time += Time::DeltaOf(GetNode()) * m_timeScale;
  // In a clip of length 2, a time of 2.3 wraps to 0.3. Length zero is left out, as fmod by zero
  // gives NaN.
  if (m_clip->loop && duration > 0) m_time = std::fmod(m_time, duration);
  Pose();
  if (m_clip->loop || m_time < duration) return;
  // Copied because Play overwrites m_clipName. The signal comes last, so a clip that a listener
  // starts is not replaced here.
  const std::string ended = m_clipName;
  if (!Play(std::exchange(m_nextClip, {}))) Stop();
  onComplete.Emit(ended);
}

void Animator::Pose() const {
  for (const AnimationCurve& curve : m_clip->curves) {
    if (curve.target && !curve.keys.empty()) Apply(*curve.target, curve.property, Sample(curve.keys, m_time));
  }
}

}  // namespace engine
