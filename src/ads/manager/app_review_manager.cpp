#include "ads/manager/app_review_manager.h"

#include "ads/analytics/tracking_manager.h"
#include "engine/async/future.h"
#include "engine/device.h"

namespace sonarra {

engine::Routine AppReviewManager::RequestReview() {
  TrackingManager::Instance().LogEvent(TrackingEventName::APP_REVIEW_START);
  engine::Future<std::optional<std::string>> requested;
  engine::GetDevice().RequestReviewFlow(
      [requested](std::optional<std::string> ticket) { requested.SetResult(ticket); });
  const std::optional<std::string> ticket = co_await requested;
  if (!ticket) co_return;

  engine::Future<bool> launched;
  engine::GetDevice().LaunchReviewFlow(*ticket, [launched](bool succeeded) { launched.SetResult(succeeded); });
  const bool succeeded = co_await launched;
  TrackingManager::Instance().LogEvent(TrackingEventName::APP_REVIEW_FINISH, succeeded ? "success" : "fail");
}

}  // namespace sonarra
