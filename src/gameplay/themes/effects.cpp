/*
 * Lends particle effects from a pool and takes them back on a timer, and moves waves through a row
 * of lines. FxManager places and starts an effect, then books it as a loan that Update counts down
 * until the pool gets it back. WaveFx runs a routine for each wave, and waves that overlap in a
 * frame are merged through _visited.
 */
#include "gameplay/themes/effects.h"

#include "engine/frame_time.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace sonarra {
namespace {

constexpr float kEffectSeconds = 1;
constexpr std::size_t kMostLoans = 128;
constexpr float kLineSpacing = 0.3f;

}  // namespace

void ObjectFx::Play() { _fx.Play(); }

void ObjectFx::Stop() { _fx.Stop(); }

void ObjectHitFx::ActiveState(int state) {
  // An unknown state changes no node but is still remembered, so 2, 3, 2 shows the nodes twice.
  if (std::exchange(_curState, state) == state || (state != 1 && state != 2)) return;
  for (engine::Node* fx : _fxState2) fx->SetActive(state == 2);
}

std::optional<EffectTemplate> EffectTemplate::FromText(std::string_view path) {
  // An empty path is a valid template without an effect, for which PlayOnce returns null.
  if (path.empty()) return EffectTemplate{};
  const int order = path.starts_with("Effects/") ? world_layer::kSharedEffects : world_layer::kThemeEffects;
  return EffectTemplate{{std::string(path), [effect = engine::ParticleEffect::Load(path), order](engine::Node& node) {
                           node.SetSortingOrder(order);
                           node.Add<ObjectFx>(node.Add<engine::ParticleSystem>(effect));
                         }}};
}

void FxManager::Awake() {
  m_instance = this;
  _simplePoolFx.SetTransform(GetNode());
  m_loans.reserve(kMostLoans);
}

void FxManager::Warm(const EffectTemplate& effect, int count) {
  if (effect) _simplePoolFx.PrepparePool(effect, count);
}

ObjectFx& FxManager::GetFx(const EffectTemplate& effect) {
  ObjectFx& fx = _simplePoolFx.Get(effect);
  // A pooled effect may still have the scale that an earlier PlayOnce gave it.
  fx.GetNode().SetScale(1);
  return fx;
}

void FxManager::ReturnToPool(ObjectFx& objectFx, float timeDelay) {
  if (timeDelay <= 0) return _simplePoolFx.ReturnToPool(objectFx);
  m_loans.push_back({objectFx, timeDelay});
}

ObjectFx* FxManager::PlayOnce(const EffectTemplate& effect, engine::Vec2 position, float scale) {
  if (!effect) return nullptr;
  ObjectFx& fx = GetFx(effect);
  fx.SetPosition(position);
  fx.GetNode().SetScale(scale);
  fx.Play();
  ReturnToPool(fx, kEffectSeconds);
  // The pointer is good for the loan of one second; after that the pool may hand the same effect
  // to another caller.
  return &fx;
}

ObjectFx* FxManager::PlayOnceOn(engine::Node& parent, const EffectTemplate& effect, engine::Vec2 position) {
  ObjectFx* fx = PlayOnce(effect, position);
  if (fx) fx->GetNode().SetParent(parent, engine::Node::Keep::World);
  return fx;
}

void FxManager::Detach(ObjectFx& objectFx) { objectFx.GetNode().SetParent(GetNode(), engine::Node::Keep::World); }

void FxManager::Update() {
  const float seconds = engine::Time::Delta();
  for (Loan& loan : m_loans) {
    // The test of fx passes over an effect that no longer exists; its loan is still dropped below.
    if ((loan.secondsLeft -= seconds) <= 0 && loan.fx) _simplePoolFx.ReturnToPool(*loan.fx);
  }
  std::erase_if(m_loans, [](const Loan& loan) { return loan.secondsLeft <= 0; });
}

void WaveFx::AlignLines() {
  const int count = static_cast<int>(_lines.size());
  // The integer half puts line count / 2 at x 0: five lines run from -0.6 to 0.6, four from -0.6
  // to 0.3.
  for (int i = 0; i < count; ++i) _lines[i]->GetNode().SetLocalPosition({kLineSpacing * (i - count / 2), 0});
}

void WaveFx::SetHeight(int line, float height) { _lines[line]->SetSize({_lines[line]->Size().x, height}); }

void WaveFx::PlayFx(float posx) {
  if (_lines.empty()) return;
  const auto distance = [posx](const engine::SpriteRenderer* line) {
    return std::abs(line->GetNode().LocalPosition().x - posx);
  };
  const int center = static_cast<int>(std::ranges::min_element(_lines, {}, distance) - _lines.begin());
  for (int i = std::max(center - 1, 0); i <= center + 1 && i < std::ssize(_lines); ++i) SetHeight(i, 2);
  StartRoutine(SpreadFx(center));
}

engine::Routine WaveFx::SpreadFx(int idCenter) {
  constexpr float kAmplitude = 8, kDamping = 2, kRadius = 0.5f, kPerLine = 0.1f, kWidth = 0.1f, kRest = 0.1f;
  for (float t = 0; t <= 1;) {
    // The crest speeds up as it goes: at t = 0.5 it has travelled 1.5, which is 15 lines at 0.1
    // each, and at t = 1 it has travelled 4, or 40 lines. Its height falls with the distance, from
    // about 2.9 at the start to about 0.66 at t = 0.5.
    const float travelled = t * (2 + 2 * t);
    for (int i = 0; i < std::ssize(_lines); ++i) {
      const float fromCrest = kPerLine * std::abs(i - idCenter) - travelled;
      const float height = kAmplitude * std::exp(-travelled - kDamping * kRadius - fromCrest * fromCrest / kWidth);
      // Where two waves meet, the higher one shows.
      SetHeight(i, std::max({height, kRest, _visited[i] ? _lines[i]->Size().y : 0}));
      // Update clears these marks. The first wave to reach a line after that overwrites its
      // height, which lets the line sink again; later waves can only raise it.
      _visited[i] = true;
    }
    t += engine::Time::Delta();
    co_await engine::NextFrame();
  }
}

}  // namespace sonarra
