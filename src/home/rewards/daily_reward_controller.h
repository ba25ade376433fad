#pragma once

#include <functional>

#include "engine/app.h"
#include "engine/scene/component.h"
#include "home/rewards/daily_reward_database.h"

namespace sonarra {

// The seven-day reward: one pack a calendar day, in order. A missed day loses nothing.
class DailyRewardController : public engine::Component {
 public:
  using Claimed = std::function<void(const SongRef&)>;

  static constexpr char NEXT_REWARD_INDEX[] = "Next_Reward_Index";
  static constexpr char REWARD_CLAIM_DATETIME[] = "Reward_Claim_Datetime";

  explicit DailyRewardController(DailyRewardDatabase rewardData) : m_rewardData(std::move(rewardData)) {}

  // Null, with a logged error, in a scene without one.
  static DailyRewardController* Instance();
  static int NextRewardIndex();
  static void ResetDailyReward();

  const DailyRewardDatabase& RewardData() const { return m_rewardData; }
  bool IsDailyRewardReady() const;
  void ShowDailyRewardPopUp(Claimed onClaimed);
  // The multiplier counts only for coins.
  void OnClaimReward(int multiplier, const RewardItem& reward, const SongRef& songDataModel);

 protected:
  void Awake() override;

 private:
  static inline engine::AppLocal<engine::Ref<DailyRewardController>> m_instance;
  DailyRewardDatabase m_rewardData;
};

}  // namespace sonarra
