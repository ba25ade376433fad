#pragma once

#include <functional>
#include <optional>

#include "battle/matchmaking/launcher_manager.h"
#include "battle/photon_player_model.h"

namespace sonarra {

class BotResultController;
class UI_PopUp_FinishFirstBattle;
class UIPlayerFinished;
class UISongItemNew;
class UISongTextureStore;
class UITextLoading;

// The battle's result scene: it settles the points once, and leads home, to a new opponent or to a re-duel.
class BattleResultManager : public LauncherManager {
 public:
  UIPlayerFinished& UILocalPlayer() const { return *uiLocalPlayer; }
  // Does nothing until both players have finished, and nothing after its first success.
  void ShowFinalResult();

  void OnButtonHome();
  // Plays the battle's song, as Home leaves: once the result is settled, and out of the room first.
  void OnButtonPlaySong();
  void OnButtonRank();
  void OnButtonRematch();
  void OnButtonReduel(bool isInviter);

  // The quick chat: chat/battle_result_manager_chat.cpp.
  void OnButtonChat();
  // Shows it over the own card, and sends it if an opponent is there to read it.
  void SendMessage(int msgType, int msgIndex);
  static constexpr rooms::RaiseEventOptions raiseEventOptions{rooms::ReceiverGroup::Others};
  static constexpr rooms::SendOptions sendOptions{.Reliability = true};

 private:
  friend struct BattleResultLayout;

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDisconnected(rooms::DisconnectCause cause) override;
  void OnPlayerLeftRoom(const rooms::Player& player) override;
  void OnPlayerPropertiesUpdate(const rooms::Player& player, const rooms::PropertyTable& changed) override;
  void OnEvent(std::uint8_t code, const rooms::Value& content) override;

  engine::Routine IEWaitShowAds();
  void ActionAfterInterstitialAds();
  engine::Routine IEActionAfterInterstitialAds();

  void SetBattleSongView();
  void ShowWaiting(bool isWaiting);
  static void ShowPlayerResult(UIPlayerFinished& panel, const PhotonPlayerModel& player);
  void ShowOpponent(const PhotonPlayerModel& published);
  static std::optional<PhotonPlayerModel> FindOtherPlayerModel();
  void ShowOtherResult();
  engine::Routine IEUpdateOtherPlayerScore();
  void StopPolling();
  void Settle(int indexResult);
  void CheckShowFinishFirstBattle(int indexResult, int pointTaked);
  static void SaveBattleResult(int pointTaked, bool isLocalPlayerWon);

  void LeaveRoom(std::function<void()> afterLeaving);
  // Nothing before the result is settled; then `next`, once out of the room.
  void LeaveThen(std::function<void()> next);
  void DropResultAndRematch();
  void OnOpponentWantsReduel();
  void DeclineDuel();
  void ShowReduelFailed();
  void CloseLobby();
  void ChangeBattleSong();
  void LoadNewBattleSong();

  UITextLoading* textLoading = nullptr;
  engine::Node* titleResult = nullptr;
  engine::Node* m_titleWin = nullptr;
  engine::Node* titleLose = nullptr;
  engine::Node* m_otherPlayerLoaderAnime = nullptr;
  UIPlayerFinished* uiLocalPlayer = nullptr;
  UIPlayerFinished* uiOtherPlayer = nullptr;
  BotResultController* botResultController = nullptr;
  UISongItemNew* uiSongItem = nullptr;
  UISongTextureStore* m_textureSong = nullptr;

  bool m_isWaitInterstitialAds = false;
  std::optional<engine::RoutineHandle> ieUpdateOtherPlayerScore;
  double updatingTimeOut = 0;
  double m_giveUpOnOpponentAt = 0;  // however often their score changes
  bool isWaitingToShowResult = false;
  bool isInvitingReduel = false;
  engine::Ref<UI_PopUp_FinishFirstBattle> finishFirstBattle;
  std::function<void()> onLocalPlayerLeft;  // runs once, at the next disconnect
};

}  // namespace sonarra
