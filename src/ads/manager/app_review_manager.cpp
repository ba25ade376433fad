/*
 * Runs the store's review flow as a routine in two steps: it requests the review info, then
 * launches the dialog with it. Each step waits on a future that the SDK's callback fills, and the
 * start and the outcome are logged.
 */
#include "ads/manager/app_review_manager.h"

#include "ads/analytics/tracking_manager.h"
#include "ads/sdk/review_sdk.h"
#include "ads/sdk_callback.h"
#include "engine/async/future.h"

namespace sonarra {

engine::Routine AppReviewManager::RequestReview() {
  TrackingManager::Instance().LogEvent(TrackingEventName::APP_REVIEW_START);
  const std::shared_ptr<sdk::ReviewSdk> store = *sdk::ReviewSdk::Installed;
  // Without a store SDK, or without info from the request below, the routine ends with the start
  // event logged but no finish event.
  if (!store) co_return;
  engine::Future<std::optional<std::string>> requested;
  store->RequestReviewFlow(
      SdkCallback(*this, [requested](std::optional<std::string> info) { requested.SetResult(std::move(info)); }));
  const std::optional<std::string> info = co_await requested;
  if (!info) co_return;

  engine::Future<bool> launched;
  store->LaunchReviewFlow(*info, SdkCallback(*this, [launched](bool succeeded) { launched.SetResult(succeeded); }));
  const bool succeeded = co_await launched;
  TrackingManager::Instance().LogEvent(TrackingEventName::APP_REVIEW_FINISH, succeeded ? "success" : "fail");
}

}  // namespace sonarra
