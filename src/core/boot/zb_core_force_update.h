#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace sonarra {

// Compares the app's version with those of the remote configuration, once in a run, and offers or demands an update.
class ZBCoreForceUpdate : public engine::Component {
 public:
  static constexpr char GAME_POPUP_PATH[] = "UI/UI_PopUp_ForceUpdate";
  // Stands in when the game has no popup of its own.
  static constexpr char TEMPLATE_POPUP_PATH[] = "UI/ZB_UI_PopUp_ForceUpdate";

  // Call once, before the remote configuration is asked for.
  static void Init();
  static void OnInitCompleted();
  // 1 when the first is newer and 0 when they agree as far as both go. Unreadable counts as older, -1, so that a broken
  // remote value never forces an update.
  static int CompareVersion(std::string_view first, std::string_view second);

  engine::Routine IECreateForceUpdatePopup();

 protected:
  void Awake() override { StartRoutine(IECheckUpdate()); }

 private:
  engine::Routine IECheckUpdate();
};

}  // namespace sonarra
