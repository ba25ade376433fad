#pragma once

#include <functional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "home/shell/tween_config.h"

namespace sonarra {

// A reward that can fly to the place where it is kept.
class UI_Reward {
 public:
  virtual ~UI_Reward() = default;

  virtual engine::Node& Trans() const = 0;
  virtual engine::Node* Target() const = 0;
  // The action runs when it lands.
  virtual void Setup(engine::Node* target, std::function<void()> onCollectFinished) = 0;
  virtual void StartTween() = 0;
  virtual void FinishTween() = 0;
};

// Its node is made from a template, so that a copy can fly while it stays on the board.
class UI_SeasonRewardItem : public engine::Component, public UI_Reward {
 public:
  engine::Node& Trans() const override { return GetNode(); }
  engine::Node* Target() const override { return m_target; }
  engine::Node* GetTarget() const { return Target(); }
  const std::function<void()>& OnCollectFinished() const { return m_onCollectFinished; }

  void Setup(engine::Node* target, std::function<void()> onCollectFinished) override;
  void StartTween() override { m_txtReward->SetActive(false); }
  void FinishTween() override;
  void SetIcon(engine::Sprite sprite);
  // Under `parent`, exactly over this one, with the same icon, target and action.
  UI_SeasonRewardItem& CopyInto(engine::Node& parent) const;

 private:
  friend struct SeasonLayout;

  ui::Image* m_imgIcon = nullptr;
  engine::Node* m_txtReward = nullptr;
  engine::ParticleSystem* m_exploFx = nullptr;
  engine::Ref<engine::Node> m_target;
  std::function<void()> m_onCollectFinished;
};

// Takes a reward board away, and flies its rewards to their targets one after another.
class UI_CollectReward : public engine::Component {
 public:
  void CollectRewards(const std::vector<UI_SeasonRewardItem*>& items, std::function<void()> onCollectFinished);
  void HitTarget(engine::Node& target) const;

 protected:
  void OnEnable() override;

 private:
  friend struct SeasonLayout;

  engine::Routine IETweenMove(std::vector<UI_SeasonRewardItem*> copies, std::function<void()> onCollectFinished);
  void Fly(UI_Reward& reward) const;

  engine::Node* m_blackBG = nullptr;
  engine::Node* m_content = nullptr;
  // Blocks touches, and holds the flying copies.
  engine::Node* m_coverTouch = nullptr;
  TweenConfig m_tweenScaleDown;
  TweenConfig m_tweenFade;
  TweenConfig m_tweenMove;
  TweenConfig m_tweenMoveScale;
  TweenConfig m_tweenHitUp;
  TweenConfig m_tweenHitDown;
  float m_delayMove = 0;
  float m_deltaMove = 0;
};

}  // namespace sonarra
