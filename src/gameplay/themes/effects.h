#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/simple_pool.h"

namespace sonarra {

enum class EffectHit { None = 0, Broken = 1, MusicNote = 2, CircleHit = 3 };

// Sorting orders within the world. Effects of one kind share an order, and so a batch.
namespace world_layer {
inline constexpr int kTiles = 0;
inline constexpr int kThemeEffects = 10;
inline constexpr int kSharedEffects = 11;
}  // namespace world_layer

// A pooled particle effect.
class ObjectFx : public engine::Component {
 public:
  explicit ObjectFx(engine::ParticleSystem& fx) : _fx(fx) {}

  engine::ParticleSystem& Fx() const { return _fx; }
  engine::Vec2 position() const { return GetNode().WorldPosition(); }
  void SetPosition(engine::Vec2 position) const { GetNode().SetWorldPosition(position); }
  virtual void Play();
  void Stop();

 private:
  engine::ParticleSystem& _fx;
};

// One with a second set of particles: state 1 hides them and state 2 shows them.
class ObjectHitFx : public ObjectFx {
 public:
  ObjectHitFx(engine::ParticleSystem& fx, std::vector<engine::Node*> fxState2)
      : ObjectFx(fx), _fxState2(std::move(fxState2)) {}

  void ActiveState(int state);

 private:
  std::vector<engine::Node*> _fxState2;
  int _curState = 1;
};

// A template for an ObjectFx, named after its effect's resource path, which is also its form in a record.
struct EffectTemplate : engine::Template {
  std::string ToText() const { return *this ? Name() : ""; }
  static std::optional<EffectTemplate> FromText(std::string_view path);
};

// The effects of one main-game scene. Once they are warm, a hit creates nothing.
class FxManager : public engine::Component {
 public:
  static FxManager& Instance() { return **m_instance; }

  void Warm(const EffectTemplate& effect, int count);
  // Active, at scale 1 and not yet playing.
  ObjectFx& GetFx(const EffectTemplate& effect);
  void ReturnToPool(ObjectFx& objectFx, float timeDelay = 0);
  // Plays it at a point of the world, and takes it back when it is over. An empty template gives null.
  ObjectFx* PlayOnce(const EffectTemplate& effect, engine::Vec2 position, float scale = 1);
  // The same on a moving node, which carries it along.
  ObjectFx* PlayOnceOn(engine::Node& parent, const EffectTemplate& effect, engine::Vec2 position);
  // Lets one played on a node that is going away finish where it is.
  void Detach(ObjectFx& objectFx);

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Loan {
    engine::Ref<ObjectFx> fx;
    float secondsLeft;
  };

  static inline engine::AppLocal<engine::Ref<FxManager>> m_instance;

  SimplePool<ObjectFx> _simplePoolFx;
  // A plain list instead of a waiting task for each, which would allocate in the middle of a run.
  std::vector<Loan> m_loans;
};

// A row of upright lines through which waves spread.
class WaveFx : public engine::Component {
 public:
  explicit WaveFx(std::vector<engine::SpriteRenderer*> lines) : _lines(std::move(lines)), _visited(_lines.size()) {}

  void AlignLines();
  // From the line nearest to that local x.
  void PlayFx(float posx);
  engine::Routine SpreadFx(int idCenter);

 protected:
  void Update() override { _visited.assign(_lines.size(), false); }

 private:
  void SetHeight(int line, float height);

  std::vector<engine::SpriteRenderer*> _lines;
  std::vector<bool> _visited;
};

}  // namespace sonarra
