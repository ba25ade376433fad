/*
 * Runs the waiting screen of a search or a re-duel. Each SetUp overload fills the texts and slots
 * and starts the loader's countdown. When it ends, a search goes on to MatchingTimeOut and a
 * re-duel runs the exit callback. Only the search stores a launcher, so OnButtonStart starts
 * nothing in a re-duel.
 */
#include "battle/matchmaking/ui_pop_up_lobby.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ads/analytics/tracking_event_name.h"
#include "battle/battle_tracking.h"
#include "battle/matchmaking/launcher_manager.h"
#include "battle/matchmaking/ui_loader_anime.h"
#include "battle/matchmaking/ui_player_matching.h"
#include "battle/photon_player_model.h"
#include "battle/pvp_constant.h"
#include "core/boot/zb_scene_manager.h"
#include "core/config/scene_id.h"
#include "core/profile/profile_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gameplay/sound/sound_manager.h"

namespace sonarra {

// Multiplies the time by the ratio once per counted failure: were the ratio 0.5, two failures
// would turn 40 seconds into 10. The minimum applies only after a failure.
float UI_PopUp_Lobby::CalculateTargetTimeOut(float timeOut) {
  const int failures = ProfileManager::Instance().CountMatchingFailed();
  if (failures <= 0) return timeOut;
  const float shortened = std::pow(PvPConstant::RATIO_DECREASE_TIME_OUT, static_cast<float>(failures)) * timeOut;
  return std::max(shortened, PvPConstant::MIN_AVERAGETIME_TO_MATCH);
}

void UI_PopUp_Lobby::Start() {
  UIPopUp::Start();
  btnStart->SetActive(false);
}

void UI_PopUp_Lobby::SetUp(LauncherManager& launcher, std::string_view nickName, int totalPoint,
                           std::function<void()> exit, float timeout) {
  launcherManager = launcher;
  onExit = std::move(exit);
  m_txtTitle->SetText("Finding an opponent");
  m_txtSubtitle->SetText(LauncherManager::roomName());
  ProfileManager& profile = ProfileManager::Instance();
  players[0]->SetUp(nickName, totalPoint, profile.AvatarID(), profile.FrameID());
  players[1]->SetUp(std::nullopt);
  // The countdown starts at the full timeout and ends early instead: 30 seconds with a target of
  // 20 stops at 10. Without failures the difference is 0, and the search ends at 1.
  lobbyLoader->SetUp(
      timeout, [this] { MatchingTimeOut(); }, std::max(timeout - CalculateTargetTimeOut(timeout), 1.0f));
  LogBattleEvent(TrackingEventName::ONLINE_OPEN_SCENE);
}

void UI_PopUp_Lobby::SetUp(std::function<void()> exit, float timeout) {
  onExit = std::move(exit);
  m_txtTitle->SetText("Re-Duel");
  m_txtSubtitle->SetText("Waiting for your opponent");
  const std::vector<PhotonPlayerModel> stored = PhotonPlayerModel::LoadBattleStats();
  // Fills both slots or neither: with fewer than two stored players the placeholders stay.
  for (std::size_t i = 0; stored.size() >= players.size() && i < players.size(); ++i) {
    players[i]->SetUp(stored[i].Name.value_or(""), stored[i].TotalPoint, stored[i].AvatarID, stored[i].FrameID);
  }
  lobbyLoader->SetUp(timeout, onExit, 0);
}

// Time spent alone in a room counts as a failure and leads to a bot. Without a room nothing is
// counted, and the player gets a message.
void UI_PopUp_Lobby::MatchingTimeOut() {
  if (Realtime::Client().InRoom()) {
    ProfileManager& profile = ProfileManager::Instance();
    profile.SetCountMatchingFailed(profile.CountMatchingFailed() + 1);
    launcherManager->PlayWithBot();
  } else {
    launcherManager->LeaveRoom();
    launcherManager->ShowMatchingFailed(TrackingEventName::SERVER_CANT_JOIN);
  }
}

void UI_PopUp_Lobby::Hide(rooms::DisconnectCause cause) {
  // Unless we disconnected ourselves, the loader's callback runs at once, as if the time were up.
  if (cause != rooms::DisconnectCause::ByClient) lobbyLoader->ForceFinishCooldown();
  ClosePopUp(false, false);
}

void UI_PopUp_Lobby::OnButtonExit() {
  if (onExit) onExit();
  if (ZBSceneManager::CurrentScene() == SceneID::MenuHome) SoundManager::Instance().ListenLastSong(true);
}

void UI_PopUp_Lobby::OnButtonStart() {
  SoundManager::Instance().PlayButtonSound();
  if (launcherManager) launcherManager->StartBattle();
}

}  // namespace sonarra
