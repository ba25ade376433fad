#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "home/shell/tween_config.h"

namespace sonarra {

// A counter that slides in from the edge to catch each candy that the player finds. It shows the profile's candies plus
// those caught since it became active, and stores nothing.
class UICandyCollection : public engine::Component {
 public:
  // Positions are in the world.
  void CollectCandy(engine::Vec2 start);
  void TweenCandy(engine::Vec2 start);

 protected:
  void OnEnable() override;

 private:
  friend struct HolidayLayout;

  void ShowCount();
  void OnCandyCaught();
  void SlideBoard(float x);

  ui::Text* m_txtCandy = nullptr;
  engine::Node* m_board = nullptr;
  TweenConfig m_boardTween;
  engine::Vec2 m_boardStartAnchorPosOffset{0, 0};
  float m_delayHideBoardTime = 0;

  engine::Node* m_candy = nullptr;
  TweenConfig m_candyScaleTween;
  TweenConfig m_candyMoveTween;
  TweenConfig m_candyScaleEndTween;
  float m_idleDuration = 0;
  engine::Vec2 m_candyStartPosOffset{0, 0};

  engine::Node* m_target = nullptr;
  TweenConfig m_targetScaleUpTween;
  TweenConfig m_targetScaleDownTween;

  bool m_isInited = false;
  int m_countCandy = 0;
  engine::Vec2 m_boardStartAnchorPos{0, 0};
  engine::Vec2 m_targetPosition{0, 0};
  // A new candy takes over from these.
  tween::Tween m_flight;
  tween::Tween m_slide;
  tween::Tween m_hideBoard;
};

}  // namespace sonarra
