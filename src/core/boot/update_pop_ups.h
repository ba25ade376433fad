#pragma once

#include <string>

#include "core/popups/ui_pop_up.h"

namespace sonarra {

// Sends the player to the store. It has a canvas of its own and lies over every scene, out of the popup manager's
// reach.
class UIPopUpForceUpdate : public engine::Component {
 public:
  // A forced one can't be dismissed. Without a link, the update button opens this app's own page.
  void Setup(bool isForceUpdate, std::string urlNewGame);
  void OnButtonUpdate();
  void OnButtonCancel() { SetActive(false); }

 protected:
  void Awake() override { GetNode().KeepAcrossScenes(); }
  void Update() override;

 private:
  friend struct UpdateLayout;

  ui::Text* m_txtTitle = nullptr;
  ui::Text* m_txtMessage = nullptr;
  engine::Node* m_btnCancel = nullptr;
  std::string m_urlNewGame;
};

// Offers the new game's page, as an ordinary popup.
class UIPopUpUpdateGame : public UIPopUp {
 public:
  void TrackingShowPopup() override;
  void TrackingClosePopup() override;
  void OnButtonUpdate();
};

}  // namespace sonarra
