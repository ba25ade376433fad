#pragma once

#include <array>

#include "core/popups/ui_pop_up.h"

namespace sonarra {

class BattleManager;
class UIPlayerMatching;

// The versus screen, which hands over to the battle's countdown.
class UI_PopUp_MatchingFake : public UIPopUp {
 public:
  static constexpr const char* kMatchedClip = "matched";

  void SetUp(BattleManager& battle);

 private:
  friend struct MatchmakingLayout;

  engine::Routine IEHideBG(engine::Ref<BattleManager> battle);

  std::array<UIPlayerMatching*, 2> players{};  // ours first
  ui::Text* txtCooldown = nullptr;
  engine::Animator* anim = nullptr;
};

}  // namespace sonarra
