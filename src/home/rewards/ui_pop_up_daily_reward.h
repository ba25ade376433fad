#pragma once

#include "core/popups/ui_pop_up.h"
#include "engine/tween/tween.h"
#include "home/rewards/daily_reward_controller.h"
#include "home/rewards/ui_button_dl_reward.h"

namespace sonarra {

class UI_PopUp_DailyReward : public UIPopUp {
 public:
  // The callback gets the day's song, also on a day of coins.
  void Setup(DailyRewardController& controller, DailyRewardController::Claimed onClaimed);
  void OnButtonDefaultClaim();
  void OnButtonAdsClaim();

  void TrackingShowPopup() override;
  void TrackingClosePopup() override;

 private:
  friend struct RewardLayout;

  // Finds the songs of the seven days. False when there are too few to give.
  bool SetUpData();
  void ChooseSongs(SongList locked);
  void ReplaceLostSongs(const SongList& locked);
  void ShowToday(bool isReady);
  bool AcceptTap() const;
  void OnClaim(int bonusMul);

  std::vector<UI_ButtonDLReward*> m_buttonRewards;
  engine::Node* m_btnClaim = nullptr;
  engine::Node* m_btnClaimAds = nullptr;
  engine::Node* _tmpComeBackTomorrow = nullptr;
  UI_ButtonDLReward::TweenConfig tweenMove{150, 0.5f, tween::Ease::OutCubic};
  float m_scaleUp = 1.05f;
  float m_scaleDuration = 0.5f;

  SongList _songDataModels;  // null for a song that has left the catalogue
  DailyRewardController::Claimed _onClaimed;
  bool m_isLock = true;
  UI_ButtonDLReward* m_currentReward = nullptr;
  int m_curDay = 0;
  engine::Ref<DailyRewardController> m_controller;
  tween::Tween m_seqScale;
};

}  // namespace sonarra
