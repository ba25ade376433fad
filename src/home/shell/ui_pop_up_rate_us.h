/*
 * Declares the rating popup, which holds the last star count and the review text as it is typed.
 */
#pragma once

#include <string>

#include "core/popups/ui_pop_up.h"

namespace sonarra {

class UIPopUpRateUs : public UIPopUp {
 public:
  static void Build(engine::Node& root);

  void OnButtonStar(int stars);
  void OnButtonNever();
  void OnButtonCancel();
  void OnButtonSubmit();
  void OnReviewChanged(const std::string& text) { m_contentReview = text; }

  void TrackingShowPopup() override;
  void TrackingClosePopup() override;

 private:
  // Stays -1 until a star is pressed.
  int starRate = -1;
  std::string m_contentReview;
};

}  // namespace sonarra
