/*
 * Handles the answers to a request for a rating: a star count, a refusal, a cancel or a written
 * review. Each answer closes the popup, except a submit with no text, which shows a notice and
 * leaves the popup open so that the player can still write.
 */
#include "home/shell/ui_pop_up_rate_us.h"

#include "ads/analytics/tracking_manager.h"
#include "ads/manager/app_review_manager.h"
#include "core/config/script_localization.h"
#include "core/popups/ui_pop_up_manager.h"
#include "core/profile/profile_manager.h"

namespace sonarra {

namespace {

constexpr int kLeastStarsForStore = 4;

}  // namespace

void UIPopUpRateUs::TrackingShowPopup() { TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_RATE_SHOW); }

void UIPopUpRateUs::TrackingClosePopup() { TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_RATE_CLOSE); }

void UIPopUpRateUs::OnButtonStar(int stars) {
  starRate = stars;
  TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_RATE_RATING, std::to_string(starRate));
  // With 4 stars the rated flag is set and the store review is requested; with 3 the choice is
  // only logged, and the flag stays as it was.
  if (starRate >= kLeastStarsForStore) {
    ProfileManager::Instance().SetIsRated(true);
    AppReviewManager::Instance().StartRequestReview();
  }
  ClosePopUp();
}

void UIPopUpRateUs::OnButtonNever() {
  // A refusal sets the same flag as a high rating, so the profile can't tell the two apart.
  ProfileManager::Instance().SetIsRated(true);
  ClosePopUp();
}

void UIPopUpRateUs::OnButtonCancel() {
  TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_RATE_CLOSE_REVIEW);
  ClosePopUp();
}

void UIPopUpRateUs::OnButtonSubmit() {
  UIPopUpManager& popUps = *UIPopUpManager::Instance();
  if (m_contentReview.empty())
    return popUps.CreateNotificationPopUp(ScriptLocalization::FAILED(), ScriptLocalization::WRITE_YOUR_FEEDBACK());
  ClosePopUp();
  popUps.CreateNotificationPopUp(ScriptLocalization::SUCCESS(), ScriptLocalization::THANKS_FOR_REVIEW());
  TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_RATE_REVIEW);
}

}  // namespace sonarra
