#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace sonarra {

// Spins a ring while it is shown.
class UILoaderAnime : public engine::Component {
 public:
  explicit UILoaderAnime(engine::Node& circle) : loadingCircle(circle) {}

 protected:
  void OnEnable() override { isAnimating = true; }
  void OnDisable() override { isAnimating = false; }
  void Update() override;
  virtual void UpdateView();

  bool isAnimating = false;

 private:
  engine::Node& loadingCircle;
};

// The ring with a countdown in it, which ends once each time it is shown.
class UILoaderAnimeTime : public UILoaderAnime {
 public:
  UILoaderAnimeTime(engine::Node& circle, ui::Text& text) : UILoaderAnime(circle), txtTimer(text) {}

  // Counts from `seconds` down to `endAt`.
  void SetUp(float seconds, std::function<void()> onEnd, float endAt);
  void ForceFinishCooldown();

 private:
  void UpdateView() override;

  ui::Text& txtTimer;
  float timer = 0;
  float minTime = 0;
  std::function<void()> onTimeLeft;
};

}  // namespace sonarra
