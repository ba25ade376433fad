#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "battle/sdk/room_types.h"
#include "core/popups/ui_pop_up.h"

namespace sonarra {

class LauncherManager;
class UILoaderAnimeTime;
class UIPlayerMatching;

// The wait for an opponent, or for the answer to a re-duel.
class UI_PopUp_Lobby : public UIPopUp {
 public:
  // Searches get shorter while one after another ends with the computer.
  static float CalculateTargetTimeOut(float timeOut);

  void SetUp(LauncherManager& launcher, std::string_view nickName, int totalPoint, std::function<void()> exit,
             float timeout);
  // For a re-duel: shows the last battle's players, and runs `exit` when the time is up too.
  void SetUp(std::function<void()> exit, float timeout);
  void Hide(rooms::DisconnectCause cause);

  void OnButtonExit();
  void OnButtonStart();

 private:
  friend struct MatchmakingLayout;

  void Start() override;
  void MatchingTimeOut();

  UILoaderAnimeTime* lobbyLoader = nullptr;
  std::array<UIPlayerMatching*, 2> players{};  // ours first
  ui::Button* btnStart = nullptr;
  ui::Text* m_txtTitle = nullptr;
  ui::Text* m_txtSubtitle = nullptr;
  engine::Ref<LauncherManager> launcherManager;
  std::function<void()> onExit;
};

}  // namespace sonarra
