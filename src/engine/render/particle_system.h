#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/data/record.h"
#include "engine/random.h"
#include "engine/render/graphic.h"

namespace engine {

struct FloatRange {
  float Min = 0;
  float Max = 0;
  RECORD_FIELDS(Min, Max)
};

// Lengths are world units, also under a canvas; angles are degrees, with 90 up.
struct ParticleEmitter {
  engine::Sprite Sprite;  // without one, a plain dot
  int Burst = 0;
  float Rate = 0;
  float Duration = 0;
  bool Loop = false;
  bool Prewarm = false;
  FloatRange Life{1, 1};
  FloatRange Speed;
  FloatRange Size{0.2f, 0.2f};
  FloatRange Spin;
  float Direction = 90;
  float Spread = 0;
  Vec2 Offset{0, 0};
  Vec2 Area{0, 0};
  float EndScale = 1;
  bool RandomRotation = false;
  float Gravity = 0;
  float Drag = 0;
  Color StartColor = kWhite;
  std::optional<Color> EndColor;  // without one, the start colour faded out
  float FadeIn = 0;
  bool Additive = false;
  bool Follow = false;
  RECORD_FIELDS(Sprite, Burst, Rate, Duration, Loop, Prewarm, Life, Speed, Size, Spin, Direction, Spread, Offset, Area,
                EndScale, RandomRotation, Gravity, Drag, StartColor, EndColor, FadeIn, Additive, Follow)
};

struct ParticleEffect {
  std::vector<ParticleEmitter> Emitters;
  RECORD_FIELDS(Emitters)

  // Read once and shared. A missing one is reported as a fault, and emits nothing.
  static std::shared_ptr<const ParticleEffect> Load(std::string_view path);
};

// Plays one effect at its node. Hiding the node clears it.
class ParticleSystem : public Graphic {
 public:
  enum class Begin { OnPlay, OnEnable };

  explicit ParticleSystem(std::shared_ptr<const ParticleEffect> effect, Begin begin = Begin::OnPlay);
  explicit ParticleSystem(std::string_view path, Begin begin = Begin::OnPlay)
      : ParticleSystem(ParticleEffect::Load(path), begin) {}

  // Starts over; particles still alive stay. A burst shows in this very frame.
  void Play();
  // Emits no more, and lets the particles live out.
  void Stop() { m_emitting = false; }
  void Clear();
  bool IsPlaying() const { return m_emitting || ParticleCount() > 0; }
  int ParticleCount() const;

  void Draw(Painter& painter, const Rect& rect) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size;
    float rotation;
    float spin;
    float age;
    float life;
  };
  struct Stream {
    const ParticleEmitter* emitter;
    std::vector<Particle> particles;  // never grows past its first capacity
    float owed = 0;
  };

  // The node's place, without the shrinking of a canvas above it.
  Affine Space() const;
  void Advance(float seconds);
  void Emit(Stream& stream, int count, const Affine& space);
  float Pick(FloatRange range) { return m_random.Range(range.Min, range.Max); }

  std::shared_ptr<const ParticleEffect> m_effect;
  Begin m_begin;
  std::vector<Stream> m_streams;
  RandomSource m_random;
  float m_time = 0;
  bool m_emitting = false;
};

}  // namespace engine
