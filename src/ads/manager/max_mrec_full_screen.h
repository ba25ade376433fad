#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace sonarra {

// A whole screen around the MRec, which can be closed after a countdown.
class MAXMRecFullScreen : public engine::Component {
 public:
  static constexpr float TIME_COUNTDOWN = 3;

  static void Build(engine::Node& root);

  void SetupAds(std::function<void()> onClose);
  void OnButtonClose();

 protected:
  void Update() override;

 private:
  void ShowCountdown();

  engine::Node* m_btnClose = nullptr;
  engine::Node* m_objCountdown = nullptr;
  ui::Text* m_txtCountdown = nullptr;
  std::function<void()> m_onCloseAds;
  float m_timeCount = 0;
  bool m_isCountDownAdsTime = false;
};

}  // namespace sonarra
