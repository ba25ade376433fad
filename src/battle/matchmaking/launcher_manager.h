#pragma once

#include <optional>
#include <string>

#include "battle/realtime.h"

namespace sonarra {

class UI_PopUp_Lobby;

// Matchmaking: joins the room of the chosen mode, loads its song and starts the battle on both devices.
class LauncherManager : public RoomReceiver {
 public:
  static std::string nickName();
  static int totalPoint();
  static std::string roomName();
  // With a freshly drawn song.
  static rooms::RoomOptions roomOptions();
  static rooms::PropertyTable InitCustomProperties(const std::string& name, int totalPoint);

  void Connect();
  // Ends in a disconnect, unless the battle is already starting.
  void LeaveRoom();
  void ShowMatchingFailed(const std::string& failReason);
  void PlayWithBot();
  // The master's start, whoever is ready.
  void StartBattle();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

  void OnConnectedToMaster() override;
  void OnDisconnected(rooms::DisconnectCause cause) override;
  void OnJoinedRoom() override;
  void OnJoinRandomFailed() override;
  void OnLeftRoom() override;
  void OnPlayerEnteredRoom(const rooms::Player& player) override;
  void OnPlayerLeftRoom(const rooms::Player& player) override;
  void OnPlayerPropertiesUpdate(const rooms::Player& player, const rooms::PropertyTable& changed) override;
  void OnEvent(std::uint8_t code, const rooms::Value& content) override;

  static std::optional<int> RoomSongID();
  void LoadBattleSong(int songID);
  void CheckStartBattle();
  UI_PopUp_Lobby& OpenLobby();

  engine::Ref<UI_PopUp_Lobby> lobby;

 private:
  void QuickSetupLocalPlayer(const std::string& name);
  void OnExitRoom();
  void OnLoadSongSuccessed();
  void OnLoadSongFailed();
  void GiveUpOnSong();
  void LoadLevel();
  engine::Routine IEPhotonReloadData();
  engine::Routine IEWaitForStart();
  void StopWaitingForStart();

  int sceneBackUp = 0;
  bool isStartingBattle = false;
  bool isLoadingBattleSong = false;
  bool isPause = false;
  bool m_isStartDue = false;  // the battle is on, its start raised, and waits only for the song or the end of a pause
  double m_joinedAt = 0;      // game time
  engine::RoutineHandle m_waitForStart;
};

}  // namespace sonarra
