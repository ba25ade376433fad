/*
 * Logs analytics events when revenue, level starts or ad views reach checkpoints from the game
 * configuration. Each tracker holds the next checkpoint above its saved count, and counts nothing
 * while it holds none. Reaching a checkpoint logs it and looks up the following one. The Tracking
 * methods must run first, since they set the checkpoints that the counting methods depend on.
 */
#include "ads/analytics/tracking_manager.h"
#include "ads/mediation/zb_ads_event.h"
#include "core/config/list_extension.h"
#include "core/config/zb_game_config.h"
#include "core/profile/profile_manager.h"

namespace sonarra {
namespace {

constexpr int kLastTrackedDay = 7;

// The comparison is strict, so a checkpoint just reached is not chosen again: with 5, 10, 20 and a
// count of 10, the next is 20. The list must be in ascending order.
template <class T>
std::optional<T> NextCheckpoint(const std::vector<T>& checkpoints, T reached) {
  const auto next = std::ranges::find_if(checkpoints, [reached](T checkpoint) { return checkpoint > reached; });
  return next == checkpoints.end() ? std::nullopt : std::optional(*next);
}

}  // namespace

void ProfileManager::TrackingUserData() {
  LTVCheckDay();
  LTVCheckCheckpoint();
}

void ProfileManager::LTVCheckDay() {
  const int day = CountDayPlayGame();
  m_isLTVDayAvailable = Contains(ZBGameConfig::Instance().ListLTVDay, day);
  if (m_isLTVDayAvailable) m_dayCountLTV = day;
}

void ProfileManager::LTVCheckCheckpoint() {
  m_ltvCurrentCheckpoint = NextCheckpoint(ZBGameConfig::Instance().ListLTVCheckpoint, UserData.LTVCurrent);
}

// Finds the highest checkpoint reached. If revenue jumps from 1 to 12 over checkpoints 5, 10 and
// 20, this leaves 10, and 5 gets no log of its own.
void ProfileManager::LTVCheckCheckpointPassed() {
  for (const double checkpoint : ZBGameConfig::Instance().ListLTVCheckpoint) {
    if (checkpoint > UserData.LTVCurrent) break;
    m_ltvPassed = checkpoint;
  }
}

void ProfileManager::LTVAddRevenue(double revenue) {
  if (!m_ltvCurrentCheckpoint) return;
  UserData.LTVCurrent += revenue;
  // Revenue adds up on any day, but a checkpoint is logged only on a day from the configured list.
  if (UserData.LTVCurrent < *m_ltvCurrentCheckpoint || !m_isLTVDayAvailable) return;
  LTVCheckCheckpointPassed();
  LTVCheckCheckpoint();
  TrackingManager::Instance().LogLTVCheckPoint(m_dayCountLTV, m_ltvPassed);
}

void ProfileManager::TrackingLevelFirst7Day() {
  // Cleared first, so that once the first days are over no old checkpoint keeps OnLevelStart
  // counting.
  m_levelCurrentCheckpoint.reset();
  if (CountDayPlayGame() <= kLastTrackedDay) CheckLevelStartCount();
}

void ProfileManager::CheckLevelStartCount() {
  m_levelCurrentCheckpoint =
      NextCheckpoint(ZBGameConfig::Instance().D7_LevelStartCheckPoint, UserData.D7_LevelStartCount);
}

void ProfileManager::OnLevelStart() {
  // The count grows only while a checkpoint is held, because the left side is tested first.
  if (!m_levelCurrentCheckpoint || ++UserData.D7_LevelStartCount < *m_levelCurrentCheckpoint) return;
  TrackingManager::Instance().LogEvent("d7_level_count_" + std::to_string(*m_levelCurrentCheckpoint));
  CheckLevelStartCount();
}

void ProfileManager::TrackingAdsFirst7Day() {
  m_adsCurrentCheckpoint.reset();
  if (CountDayPlayGame() > kLastTrackedDay) return;
  CheckAdsCount();
  // Both kinds of ad feed the same handler and so the same count.
  ZBAdsEvent::Interstitial::OnAdShowEvent->Connect(*this, &ProfileManager::OnAdsShow);
  ZBAdsEvent::Rewarded::OnAdShowEvent->Connect(*this, &ProfileManager::OnAdsShow);
}

void ProfileManager::CheckAdsCount() {
  m_adsCurrentCheckpoint = NextCheckpoint(ZBGameConfig::Instance().D7_AdsCheckPoint, UserData.D7_AdsCount);
}

void ProfileManager::OnAdsShow() {
  if (!m_adsCurrentCheckpoint) return;
  if (++UserData.D7_AdsCount >= *m_adsCurrentCheckpoint) {
    TrackingManager::Instance().LogEvent("d7_ads_count_" + std::to_string(*m_adsCurrentCheckpoint));
    CheckAdsCount();
  }
  // Saves after each counted ad, not only at a checkpoint, so that the count survives a restart.
  SaveLocalUserData(true);
}

}  // namespace sonarra
