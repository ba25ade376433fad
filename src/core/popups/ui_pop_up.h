#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace sonarra {

// Base of everything that the popup manager opens. An override of Start or OnEnable calls the one here.
class UIPopUp : public engine::Component {
 public:
  // Runs on every showing.
  virtual void UpdateView() {}
  virtual void ClosePopUp(bool hasSound = true, bool closeByButtonBack = false);
  virtual void TrackingShowPopup() {}
  virtual void TrackingClosePopup() {}
  void OnButtonClosePopUp() { ClosePopUp(true, false); }

  // For the layout. It may stay null.
  void SetCloseButton(ui::Button* button) { m_btnClosePopUp = button; }
  // For the layout: the button that takes the taps around the panel. Until the popup has appeared they do nothing,
  // since a finger meant for one of the panel's buttons can land there while the panel still grows.
  ui::Button& SetOutsideButton(ui::Button& button, std::function<void()> onTap);

 protected:
  void Start() override;
  void OnEnable() override;

  ui::Button* m_btnClosePopUp = nullptr;

 private:
  friend class UIPopUpManager;

  // The manager's appearance may take longer than the panel's own.
  void AppearsFor(double seconds);

  double m_appearedAt = 0;  // game time
};

}  // namespace sonarra
