/*
 * Handles the ways out of the result scene: home, the song, a new opponent or a re-duel. A way
 * that leaves the room first stores its next step in onLocalPlayerLeft, and OnDisconnected runs
 * it. A re-duel stays in the room instead: each side publishes a reset player, the inviter also
 * sets the song, and a ready flag leads to CheckStartBattle. isInvitingReduel tells an answer to
 * our own offer from a new one.
 */
#include <utility>

#include "ads/analytics/tracking_event_name.h"
#include "battle/battle_pop_ups.h"
#include "battle/battle_tracking.h"
#include "battle/matchmaking/ui_pop_up_lobby.h"
#include "battle/pvp_constant.h"
#include "battle/result/battle_result_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/config/game_data_file_path.h"
#include "core/config/scene_id.h"
#include "core/profile/profile_manager.h"
#include "engine/scene/scenes.h"
#include "gameplay/sound/sound_manager.h"
#include "home/songs/ui_song_item_new.h"

namespace sonarra {

void BattleResultManager::LeaveRoom(std::function<void()> afterLeaving) {
  // Stored before leaving, so that it is in place when the disconnect comes. Each call replaces a
  // step still pending, and nullptr drops it.
  onLocalPlayerLeft = std::move(afterLeaving);
  LauncherManager::LeaveRoom();
}

void BattleResultManager::OnButtonHome() {
  LeaveThen([] { engine::Scenes::Load(SceneID::MenuHome); });
}

void BattleResultManager::OnButtonPlaySong() { LeaveThen(engine::Bind(*uiSongItem, &UISongItemNew::OnButtonPlay)); }

void BattleResultManager::LeaveThen(std::function<void()> next) {
  if (isWaitingToShowResult) return;
  if (Realtime::Client().InRoom()) {
    LeaveRoom(std::move(next));
  } else {
    next();
  }
}

void BattleResultManager::OnButtonRank() {
  SoundManager::Instance().PlayButtonSound();
  OpenBattlePopUp<UIPopUp>(GameDataFilePath::UI_POPUP_BATTLE_RANKING);
}

void BattleResultManager::OnButtonRematch() {
  if (isWaitingToShowResult) {
    return notices::kRematchNow.Show(engine::Bind(*this, &BattleResultManager::DropResultAndRematch));
  }
  LogBattleEvent(TrackingEventName::ONLINE_REMATCH);
  // Connected but in no room, we are between a leave and its disconnect, which would end a search begun now.
  if (Realtime::Client().IsConnected()) {
    LeaveRoom([this] { Connect(); });
  } else {
    Connect();
  }
}

void BattleResultManager::DropResultAndRematch() {
  StopPolling();
  // With the flag down, the ShowOtherResult call at the coming disconnect returns early, so this
  // match is not settled and its points are not submitted.
  isWaitingToShowResult = false;
  LeaveRoom([this] { Connect(); });
}

void BattleResultManager::OnButtonReduel(bool isInviter) {
  if (isWaitingToShowResult) return;
  if (!Realtime::Opponent()) return ShowReduelFailed();

  // Set on the accepting side too, so that OnPlayerLeftRoom treats a departure from now on as a
  // failed re-duel.
  isInvitingReduel = true;
  OpenLobby().SetUp(engine::Bind(*this, &BattleResultManager::DeclineDuel), PvPConstant::TIME_OUT_DURATION);
  Realtime::Client().SetPlayerProperties({{PvPConstant::CustomPlayer_IsReduel, true},
                                          {PvPConstant::CustomPlayer_Score, 0},
                                          {PvPConstant::CustomPlayer_IsFinished, false}});
  if (isInviter) {
    // Only the inviter draws a song; the other side reads its ID from the room, so that both load
    // the same one.
    ChangeBattleSong();
  } else {
    LoadNewBattleSong();
  }
}

void BattleResultManager::ChangeBattleSong() {
  const int songID = GameManager::Instance().GetBattleOnlineSongID(ProfileManager::Instance().BattleMode());
  Realtime::Client().SetRoomProperties({{PvPConstant::CustomRoom_BattleSongID, songID}});
  LoadBattleSong(songID);
}

void BattleResultManager::LoadNewBattleSong() {
  if (const auto songID = RoomSongID()) LoadBattleSong(*songID);
}

void BattleResultManager::OnOpponentWantsReduel() {
  // If we asked too, this is their answer.
  if (std::exchange(isInvitingReduel, false)) return;
  notices::kReduelOffer.Show(engine::Bind(*this, [this] { OnButtonReduel(false); }),
                             engine::Bind(*this, &BattleResultManager::DeclineDuel));
}

void BattleResultManager::DeclineDuel() {
  // Serves the lobby as well as a refused offer. In the second case no lobby may be open, which is
  // why CloseLobby checks for one.
  LeaveRoom([this] { CloseLobby(); });
}

void BattleResultManager::ShowReduelFailed() {
  isInvitingReduel = false;
  CloseLobby();
  notices::kReduelFailed.Show(engine::Bind(*this, &BattleResultManager::OnButtonRematch));
}

void BattleResultManager::CloseLobby() {
  if (lobby) lobby->ClosePopUp(false, false);
}

void BattleResultManager::OnPlayerPropertiesUpdate(const rooms::Player& player, const rooms::PropertyTable& changed) {
  const bool isOpponent = !Realtime::Client().IsLocal(player);
  if (isWaitingToShowResult) {
    // A property missing from the update gives an empty optional, which does not equal true. Plain
    // score changes are thus left to the poll.
    if (isOpponent && changed.Get<bool>(PvPConstant::CustomPlayer_IsFinished) == true) ShowOtherResult();
  } else if (const auto wantsReduel = changed.Get<bool>(PvPConstant::CustomPlayer_IsReduel)) {
    if (isOpponent && *wantsReduel) OnOpponentWantsReduel();
  } else if (changed.Get<bool>(PvPConstant::CustomPlayer_IsReady) == true) {
    CheckStartBattle();
  }
}

void BattleResultManager::OnPlayerLeftRoom(const rooms::Player& /*player*/) {
  // Comes before leaving, so that the departed player's last stored score settles a match still
  // waiting. After a settled one it does nothing.
  ShowOtherResult();
  if (isInvitingReduel) {
    LeaveRoom([this] { ShowReduelFailed(); });
  } else {
    LeaveRoom(nullptr);
  }
}

void BattleResultManager::OnDisconnected(rooms::DisconnectCause cause) {
  LauncherManager::OnDisconnected(cause);
  // The exchange empties the field before the step runs, so a step that leaves again can store its
  // own successor without losing it.
  if (const auto action = std::exchange(onLocalPlayerLeft, nullptr)) action();
  // With the server gone no final score can come any more, so the last one seen stands.
  ShowOtherResult();
}

}  // namespace sonarra
