/*
 * Turns a ring on every update while its component is enabled; the derived class also counts down
 * into a text and BattleManager::CooldownTime. At minTime the countdown goes through
 * ForceFinishCooldown, which stops the updates before it calls back.
 */
#include "battle/matchmaking/ui_loader_anime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/stage/battle_manager.h"
#include "engine/frame_time.h"
#include "engine/ui/text.h"

namespace sonarra {
namespace {

constexpr float kDegreesPerSecond = -100;

}  // namespace

void UILoaderAnime::Update() {
  if (isAnimating) UpdateView();
}

void UILoaderAnime::UpdateView() {
  loadingCircle.SetRotation(loadingCircle.Rotation() + kDegreesPerSecond * engine::Time::UnscaledDelta());
}

void UILoaderAnimeTime::SetUp(float seconds, std::function<void()> onEnd, float endAt) {
  timer = seconds;
  onTimeLeft = std::move(onEnd);
  // SetUp(30, f, 10) calls f after 20 seconds, with "10s" on show.
  minTime = std::max(endAt, 0.0f);
  SetActive(true);
}

void UILoaderAnimeTime::ForceFinishCooldown() {
  isAnimating = false;
  if (onTimeLeft) onTimeLeft();
}

void UILoaderAnimeTime::UpdateView() {
  UILoaderAnime::UpdateView();
  // Scaled time, unlike the ring's: with the time scale at zero the ring turns on but the
  // countdown stands.
  timer -= engine::Time::Delta();
  BattleManager::CooldownTime = static_cast<int>(std::lrint(timer));  // halves go to the even neighbour
  txtTimer.SetText(fmt::format("{}s", *BattleManager::CooldownTime));
  if (timer <= minTime) ForceFinishCooldown();
}

}  // namespace sonarra
