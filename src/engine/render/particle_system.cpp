/*
 * Loads particle effects, then emits, moves and draws their particles. Play restarts the clock and
 * fires the first bursts; Update calls Advance while playing, which moves particles, removes the
 * expired and emits new ones. Particles are kept in world space, unless their emitter follows the
 * node: those stay in local space and get the node's transform in Draw. Emission ends by itself
 * once no emitter has time left.
 */
#include "engine/render/particle_system.h"

#include <map>

#include "engine/data/resources.h"
#include "engine/frame_time.h"
#include "engine/render/painter.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Room for a few plays on top of one another.
constexpr int kOverlappingBursts = 4;
constexpr float kPrewarmStep = 0.1f;
// After a stall, particles lose time rather than arrive in a clump.
constexpr float kLongestStep = 0.1f;

AppLocal<std::map<std::string, std::shared_ptr<const ParticleEffect>, std::less<>>> loadedEffects;
// Apart from the App's numbers, so that decoration never changes what the game draws next.
AppLocal<RandomSource> seeds;

}  // namespace

std::shared_ptr<const ParticleEffect> ParticleEffect::Load(std::string_view path) {
  if (const auto known = loadedEffects->find(path); known != loadedEffects->end()) return known->second;
  auto effect = Resources::LoadRecord<ParticleEffect>(path);
  if (!effect) App::Current().ReportFault("There is no particle effect " + std::string(path));
  // A path without a record gets an empty effect, kept like the others, so a later load finds it
  // above.
  return (*loadedEffects)[std::string(path)] = std::make_shared<ParticleEffect>(effect.value_or(ParticleEffect{}));
}

ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleEffect> effect, Begin begin)
    : m_effect(std::move(effect)), m_begin(begin), m_random(seeds->Next()) {
  for (const ParticleEmitter& emitter : m_effect->Emitters) {
    emitter.Sprite.Preload();
    // Rate 5 and a longest life of 1 give 5.5, rounded up to 6; a burst of 10 adds 40, and one is
    // spare. Emit stops at the capacity, so the vector never grows during play.
    const float steady = std::ceil(emitter.Rate * (emitter.Life.Max + kLongestStep));
    m_streams.push_back({&emitter, {}});
    m_streams.back().particles.reserve(emitter.Burst * kOverlappingBursts + static_cast<int>(steady) + 1);
  }
}

void ParticleSystem::OnEnable() {
  if (m_begin == Begin::OnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

// Particles of an earlier play live on; only Clear removes them at once.
void ParticleSystem::Play() {
  m_time = 0;
  m_emitting = true;
  const Affine space = Space();
  float prewarm = 0;
  for (Stream& stream : m_streams) {
    Emit(stream, stream.emitter->Burst, space);
    if (stream.emitter->Prewarm) prewarm = std::max(prewarm, stream.emitter->Life.Max);
  }
  // Runs every stream ahead, not just those that asked for it. A longest life of 0.25 takes three
  // steps.
  for (; prewarm > 0; prewarm -= kPrewarmStep) Advance(kPrewarmStep);
}

void ParticleSystem::Clear() {
  for (Stream& stream : m_streams) stream.particles.clear();
}

int ParticleSystem::ParticleCount() const {
  std::size_t count = 0;
  for (const Stream& stream : m_streams) count += stream.particles.size();
  return static_cast<int>(count);
}

Affine ParticleSystem::Space() const {
  const ui::Canvas* canvas = GetNode().GetInParent<ui::Canvas>();
  const Affine toWorld = GetNode().ToWorld();
  // Divides out the canvas's scale, so that an effect has the same size inside a canvas as
  // outside.
  return canvas ? toWorld * Affine::Of({0, 0}, 0, 1.0f / canvas->GetNode().Scale()) : toWorld;
}

void ParticleSystem::Update() {
  if (IsPlaying()) Advance(std::min(Time::DeltaOf(GetNode()), kLongestStep));
}

void ParticleSystem::Advance(float seconds) {
  const Affine space = m_emitting ? Space() : Affine{};
  bool emitsOn = false;
  for (Stream& stream : m_streams) {
    const ParticleEmitter& emitter = *stream.emitter;
    // Exponential decay gives the same drag however the time is split: drag 1 keeps about 0.905
    // over 0.1 seconds, in one step or two.
    const float kept = std::exp(-emitter.Drag * seconds);
    for (Particle& particle : stream.particles) {
      particle.velocity = (particle.velocity - Vec2(0, emitter.Gravity * seconds)) * kept;
      particle.position += particle.velocity * seconds;
      particle.rotation += particle.spin * seconds;
      particle.age += seconds;
    }
    // Removed before emitting, so that their room is free for new particles.
    std::erase_if(stream.particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!m_emitting || (!emitter.Loop && m_time >= emitter.Duration)) continue;
    emitsOn = true;
    // Carries the fraction over: rate 25 for 0.05 seconds owes 1.25, so one particle is due and
    // 0.25 waits.
    stream.owed += emitter.Rate * seconds;
    const int due = static_cast<int>(stream.owed);
    stream.owed -= due;
    // With duration 2, a step of 0.1 from time 1.95 takes the floor from 0 to 1, so the burst
    // fires again.
    const bool startsOver = emitter.Loop && emitter.Duration > 0 &&
                            std::floor((m_time + seconds) / emitter.Duration) > std::floor(m_time / emitter.Duration);
    Emit(stream, due + (startsOver ? emitter.Burst : 0), space);
  }
  m_time += seconds;
  m_emitting = emitsOn;
}

void ParticleSystem::Emit(Stream& stream, int count, const Affine& space) {
  const ParticleEmitter& emitter = *stream.emitter;
  // A following emitter stores local values, since Draw applies the transform; applying it here
  // too would count it twice.
  const Affine frame = emitter.Follow ? Affine{} : space;
  const float scale = frame.Scale().x;
  for (; count > 0 && stream.particles.size() < stream.particles.capacity(); --count) {
    const Vec2 spot = emitter.Offset + emitter.Area * Vec2(Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}));
    const float angle = Radians(emitter.Direction + emitter.Spread * Pick({-0.5f, 0.5f}));
    const Vec2 velocity = Vec2(std::cos(angle), std::sin(angle)) * Pick(emitter.Speed);
    // The least life of 0.01 keeps Draw from dividing by zero.
    stream.particles.push_back({frame.Point(spot), frame.Direction(velocity), Pick(emitter.Size) * scale,
                                emitter.RandomRotation ? Pick({0, 360}) : 0, Pick(emitter.Spin), 0,
                                std::max(Pick(emitter.Life), 0.01f)});
  }
}

void ParticleSystem::Draw(Painter& painter, const Rect&) {
  for (const Stream& stream : m_streams) {
    if (stream.particles.empty()) continue;
    const ParticleEmitter& emitter = *stream.emitter;
    const Affine frame = emitter.Follow ? Space() : Affine{};
    const Vec2 size = emitter.Sprite ? emitter.Sprite.Size() : Vec2(1, 1);
    // One unit wide with the sprite's proportions: 64 by 32 gives 1 by 0.5. The particle's width
    // then scales both axes.
    const Rect unit = Rect::Around({0, 0}, size / size.x);
    // One level of the texture for every size keeps an effect in one batch.
    const TextureRegion region = emitter.Sprite ? SpriteSheets::Get().Use(emitter.Sprite.Entry(), 0) : TextureRegion{};
    const Color endColor = emitter.EndColor.value_or(emitter.StartColor.WithAlpha(0));
    painter.SetAdditive(emitter.Additive);
    for (const Particle& particle : stream.particles) {
      const float t = particle.age / particle.life;
      Color color = Lerp(emitter.StartColor, endColor, t);
      // A FadeIn of 0 never gets here, as t is not below 0, so there is no division by zero.
      if (t < emitter.FadeIn) color.a *= t / emitter.FadeIn;
      // The size changes fast at first and then settles: at half its life a particle has made 0.75
      // of the change.
      const float width = particle.size * Lerp(1.0f, emitter.EndScale, t * (2 - t));
      painter.SetToWorld(frame * Affine::Of(particle.position, particle.rotation, Vec2(width)));
      if (emitter.Sprite) {
        painter.DrawQuad(region, unit, color, unit);
      } else {
        painter.DrawShape({.radius = Shape::kRound}, unit, color);
      }
    }
  }
}

}  // namespace engine
