#pragma once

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

 protected:
  void Start() override;
  void OnEnable() override;

  ui::Button* m_btnClosePopUp = nullptr;

 private:
  friend class UIPopUpManager;
};

}  // namespace sonarra
