#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/graphic.h"
#include "engine/scene/signal.h"
#include "engine/tween/ease.h"

namespace engine {

struct Keyframe {
  float time;
  float value;
  tween::Ease ease = tween::Ease::InOutSine;  // of the way to this key
};

// One value of one node over time. X and Y are the anchored position.
struct AnimationCurve {
  enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha };

  Ref<Node> target;
  Property property;
  std::vector<Keyframe> keys;  // in order of time
};

struct AnimationClip {
  bool loop = false;
  std::vector<AnimationCurve> curves;

  float Duration() const;
};

// Plays named keyframe clips on a tree of nodes, and dresses its pictures in named skins.
class Animator : public Component {
 public:
  struct SkinPiece {
    Ref<SpriteGraphic> slot;
    Sprite sprite;
  };

  void AddClip(std::string name, AnimationClip clip);
  void AddSkin(std::string name, std::vector<SkinPiece> pieces);
  // Played each time the animator is enabled.
  void SetDefaultClip(std::string name) { m_defaultClip = std::move(name); }

  // From its start; `then` follows when it ends. False when there is no such clip.
  bool Play(std::string_view name, std::string_view then = {});
  void Stop() { m_clip = nullptr; }
  bool IsPlaying() const { return m_clip != nullptr; }
  // The clip playing, or last played.
  const std::string& CurrentClip() const { return m_clipName; }
  // 0 holds the pose.
  void SetTimeScale(float scale) { m_timeScale = scale; }
  float DurationOf(std::string_view name) const;

  // False when there is no such skin.
  bool SetSkin(std::string_view name);
  const std::string& CurrentSkin() const { return m_skinName; }

  // Gives the name of a clip that has played to its end.
  Signal<const std::string&> onComplete;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Pose() const;

  std::map<std::string, AnimationClip, std::less<>> m_clips;
  std::map<std::string, std::vector<SkinPiece>, std::less<>> m_skins;
  const AnimationClip* m_clip = nullptr;
  std::string m_clipName;
  std::string m_nextClip;
  std::string m_defaultClip;
  std::string m_skinName;
  float m_time = 0;
  float m_timeScale = 1;
};

}  // namespace engine
