#pragma once

#include <functional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/box.h"

namespace sonarra {

// The bar of a run's progress, with a mark for each star and crown.
class UIMainGameSliderStar : public engine::Component {
 public:
  static UIMainGameSliderStar& Build(ui::Box box, int marks);

  void SetSliderProgress(float progress);
  // From 1; any other count changes nothing.
  void ShowStar(int currentStar);

 private:
  ui::Slider* m_uiSongProcess = nullptr;
  std::vector<ui::Image*> m_imgStarNormal;
  std::vector<engine::Node*> m_objFXStar;
};

// A number in large digits. Below zero it shows 0.
class ScoreToImage : public engine::Component {
 public:
  ScoreToImage(ui::Text& digits, std::string prefix = {}) : m_digits(digits), m_prefix(std::move(prefix)) {}

  void DisplayScore(int score);

 private:
  ui::Text& m_digits;
  std::string m_prefix;
};

enum class ScaleMode {
  None = 0,
  MatchWidth = 1,
  MatchHeight = 2,
  KeepWidth = 3,
  KeepHeight = 4,
  MatchWidthAndPortrait = 5,
  MatchWidthAndKeepHeight = 6,
  MatchHeightMax1 = 7,
};

// Scales its node by how far the screen's shape is from 9:16.
class ScaleWithScreen : public engine::Component {
 public:
  explicit ScaleWithScreen(ScaleMode mode, bool checkWhenEnable = false)
      : scaleMode(mode), checkWhenEnable(checkWhenEnable) {}

  void DoScale();

  ScaleMode scaleMode;
  bool checkWhenEnable;
  float scaleFactor = 1;

 protected:
  void Awake() override { DoScale(); }
  void OnEnable() override;
};

// A progress bar whose won stars and crowns fly to their marks.
class UIMainGameSongPercent : public engine::Component {
 public:
  static constexpr float m_timeAnimationStarAppear = 1;
  static constexpr float m_timeAnimationStarMove = 1;

  struct AwardParts {
    engine::Node* vfxCompleted;
    engine::Node* objAppear;
    engine::Node* tranVfx;
    engine::Sprite sprCompleted;
  };

  UIMainGameSongPercent(ui::Slider& slider, AwardParts star, AwardParts crown)
      : m_sliSongPercent(slider), m_star(star), m_crown(crown) {}

  void UpdatePercent(float percent);
  engine::Routine IEAnimationTakeStar(int currentStar, ui::Image* targetStar, std::function<void()> onCompletedAnim);
  // Without the flight.
  engine::Routine IEAnimationTakeStarNew(int currentStar, ui::Image* targetStar, std::function<void()> onCompletedAnim);

 private:
  const AwardParts& PartsFor(int currentStar) const { return currentStar < 4 ? m_star : m_crown; }
  static void Land(const AwardParts& parts, ui::Image& targetStar);

  ui::Slider& m_sliSongPercent;
  AwardParts m_star;
  AwardParts m_crown;
};

}  // namespace sonarra
