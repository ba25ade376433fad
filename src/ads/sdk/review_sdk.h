#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/app.h"

// The store's own review dialog, as far as the game uses it. It may call back on any thread.
namespace sonarra::sdk {

class ReviewSdk {
 public:
  static inline engine::AppLocal<std::shared_ptr<ReviewSdk>> Installed;

  virtual ~ReviewSdk() = default;

  // Two steps: the first gives what the second needs, or nothing on an error.
  virtual void RequestReviewFlow(std::function<void(std::optional<std::string> reviewInfo)> done) = 0;
  // `succeeded` is false when the dialog could not be shown. Whether the player rated is never told.
  virtual void LaunchReviewFlow(const std::string& reviewInfo, std::function<void(bool succeeded)> done) = 0;
};

}  // namespace sonarra::sdk
