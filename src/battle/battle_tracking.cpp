/*
 * Sends battle events to the TrackingManager, with the name of the profile's battle mode as "id".
 * The mode is read at the moment of logging, so log before changing it.
 */
#include "battle/battle_tracking.h"

#include "ads/analytics/tracking_event_name.h"
#include "ads/analytics/tracking_manager.h"
#include "battle/battle_mode.h"
#include "core/profile/profile_manager.h"

namespace sonarra {
namespace {

std::string ModeName() { return ToString(ProfileManager::Instance().BattleMode()); }

}  // namespace

void LogBattleEvent(const std::string& eventName) { TrackingManager::Instance().LogEvent(eventName, "id", ModeName()); }

void LogFindFailed(const std::string& reason) {
  const std::vector<TrackingParameter> parameters{{"id", ModeName()}, {"reason", reason}};
  TrackingManager::Instance().LogEvent(TrackingEventName::ONLINE_FIND_FAILED, parameters);
}

}  // namespace sonarra
