#pragma once

#include "core/events/singleton_mono.h"

namespace sonarra {

// Asks the store to show its own review dialog.
class AppReviewManager : public SingletonMono<AppReviewManager> {
 public:
  void StartRequestReview() { StartRoutine(RequestReview()); }
  engine::Routine RequestReview();
};

}  // namespace sonarra
