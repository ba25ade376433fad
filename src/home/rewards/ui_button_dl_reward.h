#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "home/rewards/daily_reward_database.h"

namespace sonarra {

// One day of the seven-day reward.
class UI_ButtonDLReward : public engine::Component {
 public:
  struct TweenConfig {
    float value = 0;
    float duration = 0;
    tween::Ease ease = tween::Ease::OutQuad;
  };

  // `state` is below 0 for a claimed day, 0 for today and above 0 for a later one.
  void Setup(const RewardItem& reward, int state, const SongRef& songDefault, bool canClaimToday);
  void AnimateCollect(const TweenConfig& tweenMove);
  engine::Gradient GetBGState(int state) const {
    return state < 0 ? m_claimedBG : state == 0 ? m_unlockedBG : m_lockedBG;
  }
  const RewardItem& Reward() const { return m_reward; }

 private:
  friend struct RewardLayout;

  ui::Image* m_bgBtn = nullptr;
  ui::Text* m_txtAmout = nullptr;  // of packs
  ui::Text* m_txtContent = nullptr;
  engine::Gradient m_claimedBG;
  engine::Gradient m_unlockedBG;
  engine::Gradient m_lockedBG;
  engine::Node* m_currentObj = nullptr;
  engine::Node* m_unlockObj = nullptr;
  engine::Node* m_claimedObj = nullptr;
  ui::Image* m_icon = nullptr;
  bool isD7 = false;

  SongRef _songDataCur;
  RewardItem m_reward;
};

}  // namespace sonarra
