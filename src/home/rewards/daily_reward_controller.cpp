/*
 * Keeps the progress of the daily reward in two prefs, the index of the next pack and the time of
 * the last claim, and pays out a pack when it is claimed. The popup it opens asks
 * IsDailyRewardReady and later calls OnClaimReward, which moves both prefs on and so ends the
 * claiming for that day.
 */
#include "home/rewards/daily_reward_controller.h"

#include "ads/analytics/tracking_manager.h"
#include "core/config/game_data_file_path.h"
#include "core/events/event_dispatcher.h"
#include "core/popups/ui_pop_up_manager.h"
#include "core/profile/profile_manager.h"
#include "engine/data/date_time.h"
#include "engine/data/log.h"
#include "engine/data/prefs.h"
#include "home/rewards/ui_pop_up_daily_reward.h"
#include "home/rewards/ui_pop_up_new_unlock_song.h"

namespace sonarra {

using engine::DateTime;
using engine::Prefs;

// The first live instance stays registered; a later one destroys its own node and leaves
// m_instance alone.
void DailyRewardController::Awake() {
  if (m_instance->Get()) return GetNode().Destroy();
  m_instance = this;
}

DailyRewardController* DailyRewardController::Instance() {
  if (!m_instance->Get()) engine::Log::Error("DailyRewardController instance is null!");
  return m_instance->Get();
}

// A negative stored value counts as 0, because callers use the result to index the packs.
int DailyRewardController::NextRewardIndex() { return std::max(0, Prefs::GetInt(NEXT_REWARD_INDEX)); }

void DailyRewardController::ResetDailyReward() {
  Prefs::DeleteKey(NEXT_REWARD_INDEX);
  Prefs::DeleteKey(REWARD_CLAIM_DATETIME);
  Prefs::Save();
}

bool DailyRewardController::IsDailyRewardReady() const {
  if (NextRewardIndex() >= m_rewardData.totalPack()) return false;
  // Compares dates, not elapsed hours: after a claim at 23:50 the next pack is ready at 00:00.
  // Without a readable claim time the pack is ready at once.
  const auto claimed = DateTime::FromText(Prefs::GetString(REWARD_CLAIM_DATETIME));
  return !claimed || claimed->Date() < DateTime::Today();
}

void DailyRewardController::ShowDailyRewardPopUp(Claimed onClaimed) {
  UIPopUpManager::Instance()
      ->CreatePopUp<UI_PopUp_DailyReward>(GameDataFilePath::UI_POPUP_DAILYREWARD,
                                          {.hasBlackBG = false, .isBoardFull = true})
      .Setup(*this, std::move(onClaimed));
}

void DailyRewardController::OnClaimReward(int multiplier, const RewardItem& reward, const SongRef& songDataModel) {
  // Progress is saved before the payout, so the pack already counts as claimed when the profile
  // and the popups react.
  Prefs::SetInt(NEXT_REWARD_INDEX, NextRewardIndex() + 1);
  Prefs::SetString(REWARD_CLAIM_DATETIME, DateTime::Now().ToText());
  Prefs::Save();
  ProfileManager& profile = ProfileManager::Instance();
  if (reward.type == RewardType::Coin)
    return profile.CurrencyCoinEarn(multiplier * reward.amount, TrackingManager::DAILY_REWARD, 0);
  profile.UnlockSong(songDataModel);
  PostEvent(TonkaraEventID::UpdateSongPreview);
  UIPopUpNewUnlockSong::Show(songDataModel, {});
}

}  // namespace sonarra
