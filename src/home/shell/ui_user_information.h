#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sonarra {

// The strip across the top of the home screen: who the player is, and what they have collected.
class UIUserInformation : public engine::Component {
 public:
  // The profile's name, or one made from the device's identifier.
  static std::string GetUserName();

  void OnButtonAvatar();
  void OnButtonGMTool();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct HomeLayout;

  template <class Visit>
  static void ForEachEvent(Visit visit);
  void OnCoinChanged();
  void OnStarCollected();
  void OnNameUpdate();
  void OnAvatarUpdate();
  void OnFrameUpdate();
  void OnUnlockNewAvatarNFrame();

  ui::Image* m_imgAvatar = nullptr;
  ui::Image* m_imgFrame = nullptr;
  engine::Node* m_avatarNoti = nullptr;
  ui::Text* m_txtName = nullptr;
  ui::Text* m_txtCoin = nullptr;
  ui::Text* m_txtStar = nullptr;
  ui::Text* m_textCup = nullptr;
  ui::Text* m_txtLevel = nullptr;
  ui::Text* m_txtLevelProgress = nullptr;
  ui::Image* m_imgLevelProgress = nullptr;
  engine::Node* m_btnGMTool = nullptr;
  engine::Template m_prefabGMTool;
};

}  // namespace sonarra
