/*
 * Finds an online opponent and brings both devices into the same song. Connect opens the lobby and
 * goes online, joining a room loads the song stored in it, and a loaded song marks the player
 * ready. When both are ready, or a bot steps in, StartBattle lets the master close the room, and
 * LoadLevel sends the start event and opens the song. m_isStartDue keeps a start that arrives
 * during a load or a pause, and isStartingBattle stops the last step from running twice.
 */
#include "battle/matchmaking/launcher_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "ads/analytics/tracking_manager.h"
#include "ads/manager/ads_manager.h"
#include "backend/constants.h"
#include "battle/battle_pop_ups.h"
#include "battle/battle_tracking.h"
#include "battle/matchmaking/ui_pop_up_lobby.h"
#include "battle/pvp_constant.h"
#include "battle/stage/battle_manager.h"
#include "core/boot/zb_scene_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/config/game_data_file_path.h"
#include "core/config/scene_id.h"
#include "core/events/event_dispatcher.h"
#include "core/profile/profile_manager.h"
#include "engine/data/prefs.h"
#include "engine/frame_time.h"
#include "engine/random.h"
#include "engine/scene/scenes.h"
#include "gameplay/sound/sound_manager.h"
#include "home/shell/ui_menu_home_controller.h"

namespace sonarra {
namespace {

constexpr float kResumeDelay = 0.2f;
// For the master's song and the network, once its search has surely ended.
constexpr double kStartGrace = 5;

bool IsReady(const rooms::Player& player) {
  // A missing property counts as ready, so only an explicit false holds back the start.
  return player.CustomProperties.Get<bool>(PvPConstant::CustomPlayer_IsReady).value_or(true);
}

// Called on both sides: the player who joins finds the opponent in the room, and the one who waits
// is told of the entry.
void NoteOpponentFound() {
  ProfileManager::Instance().SetCountMatchingFailed(0);
  LogBattleEvent(TrackingEventName::ONLINE_FIND_SUCCESS);
}

}  // namespace

// An empty saved name counts as none. The fallback is random on each call, so a caller that needs
// the name more than once must keep the result, as Connect does.
std::string LauncherManager::nickName() {
  for (const char* key : {Constants::DisplayName, Constants::Username}) {
    if (std::string name = engine::Prefs::GetString(key); !name.empty()) return name;
  }
  return fmt::format("Player {}", engine::Random::Range(1, 10));
}

int LauncherManager::totalPoint() {
  ProfileManager& profile = ProfileManager::Instance();
  return profile.GetBattlePoint(profile.BattleMode());
}

// Players of one mode ask for the same room name, which lets JoinOrCreateRoom bring them together.
std::string LauncherManager::roomName() { return ToString(ProfileManager::Instance().BattleMode()); }

rooms::RoomOptions LauncherManager::roomOptions() {
  // The song is drawn by the device that offers the room and travels as a room property, so the
  // other one can load the same.
  const int songID = GameManager::Instance().GetBattleOnlineSongID(ProfileManager::Instance().BattleMode());
  return {.IsVisible = true,
          .IsOpen = true,
          .MaxPlayers = PvPConstant::MAX_PLAYERS,
          .CustomRoomProperties = {{PvPConstant::CustomRoom_BattleSongID, songID}}};
}

rooms::PropertyTable LauncherManager::InitCustomProperties(const std::string& name, int totalPoint) {
  ProfileManager& profile = ProfileManager::Instance();
  // Clears what the last match left behind. IsReady has to be written as false and not left out,
  // because a missing value is taken as ready.
  return {{PvPConstant::CustomPlayer_Name, name},
          {PvPConstant::CustomPlayer_AvatarID, profile.AvatarID()},
          {PvPConstant::CustomPlayer_FrameID, profile.FrameID()},
          {PvPConstant::CustomPlayer_TotalPoint, totalPoint},
          {PvPConstant::CustomPlayer_IsReady, false},
          {PvPConstant::CustomPlayer_Score, 0},
          {PvPConstant::CustomPlayer_IsFinished, false},
          {PvPConstant::CustomPlayer_IsReduel, false}};
}

void LauncherManager::OnEnable() {
  RoomReceiver::OnEnable();
  sceneBackUp = ZBSceneManager::CurrentScene();
  RegisterListener(*this, ZBEventID::LoadSongSuccess, &LauncherManager::OnLoadSongSuccessed);
  RegisterListener(*this, ZBEventID::LoadSongFailed, &LauncherManager::OnLoadSongFailed);
}

void LauncherManager::OnDisable() {
  RoomReceiver::OnDisable();
  RemoveListener(*this, ZBEventID::LoadSongSuccess, &LauncherManager::OnLoadSongSuccessed);
  RemoveListener(*this, ZBEventID::LoadSongFailed, &LauncherManager::OnLoadSongFailed);
}

void LauncherManager::Connect() {
  sceneBackUp = SceneID::MenuHome;
  if (AdsManager::IsNetworkNotAvailable()) return notices::kNoInternet.Show();

  rooms::RealtimeClient& client = Realtime::Client();
  // One name is used for the client, the properties and the lobby, since a second call could draw
  // another number.
  const std::string name = nickName();
  client.SetNickName(name);
  client.SetPlayerProperties(InitCustomProperties(name, totalPoint()));
  // A bot left from an earlier search would make OnPlayerLeftRoom try to start a battle.
  BattleManager::Bot->reset();
  StopWaitingForStart();
  QuickSetupLocalPlayer(name);
  // With an open connection the search goes straight to a random room. Otherwise it goes on in
  // OnConnectedToMaster.
  if (client.IsConnected()) {
    client.JoinRandomRoom();
  } else {
    client.ConnectUsingSettings();
  }
}

UI_PopUp_Lobby& LauncherManager::OpenLobby() {
  lobby = OpenBattlePopUp<UI_PopUp_Lobby>(GameDataFilePath::UI_POPUP_LOBBY);
  return *lobby;
}

void LauncherManager::QuickSetupLocalPlayer(const std::string& name) {
  OpenLobby().SetUp(*this, name, totalPoint(), engine::Bind(*this, &LauncherManager::OnExitRoom),
                    PvPConstant::TIME_OUT_DURATION);
}

void LauncherManager::LeaveRoom() {
  // Once the battle is starting, a late cancel must not take the room away from it.
  if (isStartingBattle) return;
  m_isStartDue = false;
  StopWaitingForStart();
  // Both branches end in a disconnect, as leaving a room leads to OnLeftRoom, which disconnects.
  if (Realtime::Client().InRoom()) {
    Realtime::Client().LeaveRoom();
  } else {
    Realtime::Client().Disconnect();
  }
}

void LauncherManager::OnExitRoom() {
  LogFindFailed(TrackingEventName::USER_CANCEL);
  LeaveRoom();
}

void LauncherManager::ShowMatchingFailed(const std::string& failReason) {
  // A player who has moved on to another scene gets no notice, and no failure is logged.
  if (ZBSceneManager::CurrentScene() != sceneBackUp) return;
  LogFindFailed(failReason);
  notices::kMatchingFailed.Show(engine::Bind(*this, &LauncherManager::Connect));
}

void LauncherManager::OnConnectedToMaster() {
  if (!Realtime::Client().InRoom()) Realtime::Client().JoinOrCreateRoom(roomName(), roomOptions());
}

void LauncherManager::OnJoinRandomFailed() { Realtime::Client().CreateRoom(roomName(), roomOptions()); }

void LauncherManager::OnJoinedRoom() {
  m_joinedAt = engine::Time::Now();
  // The old song goes first, because StartBattle takes any song found here as a sign that this
  // room's song is known.
  BattleManager::CurrentSongData->reset();
  if (const auto songID = RoomSongID()) LoadBattleSong(*songID);
  if (Realtime::Opponent()) NoteOpponentFound();
}

void LauncherManager::OnPlayerEnteredRoom(const rooms::Player& /*player*/) { NoteOpponentFound(); }

void LauncherManager::OnPlayerLeftRoom(const rooms::Player& /*player*/) {
  // Our countdown ran out while the start was the master's to give. Now it is ours.
  if (*BattleManager::Bot) StartBattle();
}

void LauncherManager::OnLeftRoom() { Realtime::Client().Disconnect(); }

void LauncherManager::OnDisconnected(rooms::DisconnectCause cause) {
  // Clearing both flags keeps a song that finishes loading later from starting a battle without a
  // room.
  m_isStartDue = isLoadingBattleSong = false;
  StopWaitingForStart();
  // From another scene the player is brought back to the saved one with the battle tab in front.
  // In the same scene it is enough to hide the lobby.
  if (ZBSceneManager::CurrentScene() != sceneBackUp) {
    UIMenuHomeController::FirstTabShow = HomeTab::PK;
    engine::Scenes::Load(sceneBackUp);
  } else if (lobby) {
    lobby->Hide(cause);
  }
}

void LauncherManager::OnPlayerPropertiesUpdate(const rooms::Player& /*player*/, const rooms::PropertyTable& changed) {
  // The value is optional: an update that does not mention readiness compares unequal to true and
  // is ignored.
  if (changed.Get<bool>(PvPConstant::CustomPlayer_IsReady) == true) CheckStartBattle();
}

void LauncherManager::OnEvent(std::uint8_t code, const rooms::Value& /*content*/) {
  // All the master ever gets is the answer to its own start.
  if (code == PvPConstant::EventCode_LoadLevel && !Realtime::Client().IsMasterClient()) LoadLevel();
}

std::optional<int> LauncherManager::RoomSongID() {
  const rooms::Room* room = Realtime::Client().CurrentRoom();
  return room ? room->CustomProperties.Get<int>(PvPConstant::CustomRoom_BattleSongID) : std::nullopt;
}

void LauncherManager::LoadBattleSong(int songID) {
  const SongRef song = GameManager::Instance().GetSongData(songID);
  if (!song) return GiveUpOnSong();
  // Raised before the load begins, because both load handlers ignore events without it. This also
  // keeps out songs that were loaded for other reasons.
  isLoadingBattleSong = true;
  BattleManager::CurrentSongData = song;
  SoundManager::Instance().LoadSong(song);
}

void LauncherManager::OnLoadSongSuccessed() {
  if (!isLoadingBattleSong || !Realtime::Client().InRoom()) return;
  isLoadingBattleSong = false;
  Realtime::Client().SetPlayerProperties({{PvPConstant::CustomPlayer_IsReady, true}});
  // The start came while the song was loading, and LoadLevel put it off until now.
  if (m_isStartDue) LoadLevel();
}

void LauncherManager::OnLoadSongFailed() {
  if (isLoadingBattleSong && Realtime::Client().InRoom()) GiveUpOnSong();
}

void LauncherManager::GiveUpOnSong() {
  // Lowered first, so that a late load event for this song is ignored.
  isLoadingBattleSong = false;
  LeaveRoom();
  ShowMatchingFailed(TrackingEventName::DOWNLOAD_SONG);
}

void LauncherManager::CheckStartBattle() {
  const std::vector<rooms::Player> players = Realtime::Client().PlayerList();
  // The count is needed too: a player alone in the room who is ready would pass the second test.
  if (!isPause && players.size() >= PvPConstant::MAX_PLAYERS && std::ranges::all_of(players, IsReady)) StartBattle();
}

void LauncherManager::PlayWithBot() {
  BattleManager::Bot->emplace();
  TrackingManager::Instance().LogEvent(TrackingEventName::ONLINE_FIND_BOT);
  StartBattle();
  // Only the master can start. On the other device StartBattle returns at once, no start is due,
  // and the wait for the master begins.
  if (!m_isStartDue && !m_waitForStart.IsRunning()) m_waitForStart = StartTask(IEWaitForStart());
}

engine::Routine LauncherManager::IEWaitForStart() {
  // The master was in the room before us, so its own search ends within the full time-out of our joining.
  const double giveUpAt = std::max(engine::Time::Now(), m_joinedAt + PvPConstant::TIME_OUT_DURATION) + kStartGrace;
  // With a time-out of 30, joining at 100 and calling at 120 gives up at 135, while calling at 140
  // gives up at 145.
  co_await engine::Until([this, giveUpAt] { return m_isStartDue || engine::Time::Now() >= giveUpAt; });
  // The wait can also end because the battle has begun or the room is gone, and then there is
  // nothing to give up.
  if (m_isStartDue || isStartingBattle || !Realtime::Client().InRoom()) co_return;
  // A master that never starts, or a room with no song, would hold us here for good.
  LeaveRoom();
  ShowMatchingFailed(TrackingEventName::SERVER_CANT_JOIN);
}

void LauncherManager::StopWaitingForStart() {
  if (m_waitForStart.IsRunning()) m_waitForStart.Stop();
}

void LauncherManager::StartBattle() {
  if (!*BattleManager::CurrentSongData || !Realtime::Client().IsMasterClient()) return;
  // Closed and hidden before the start, so that nobody can join a battle that is under way, even
  // when the second place is a bot's.
  Realtime::Client().SetRoomAccess(/*isOpen=*/false, /*isVisible=*/false);
  LoadLevel();
}

// Can be entered several times for one start: from the event, after a load and after a pause. An
// early return for a load or a pause leaves m_isStartDue set, and the later call picks up from
// there.
void LauncherManager::LoadLevel() {
  if (isStartingBattle) return;
  // Once, whether our song is in or not: the other device starts without waiting for it, and we come in late.
  if (!std::exchange(m_isStartDue, true)) Realtime::Client().RaiseEvent(PvPConstant::EventCode_LoadLevel, {}, {}, {});
  if (isPause || isLoadingBattleSong) return;

  // The song is checked against the room's once more. If they differ, the right one is loaded, and
  // OnLoadSongSuccessed comes back here.
  const SongRef song = *BattleManager::CurrentSongData;
  if (!song) return GiveUpOnSong();
  // When both players invite at once each draws a song, and the room keeps the later one.
  if (const auto songID = RoomSongID(); songID && *songID != song->ID) return LoadBattleSong(*songID);

  // From here on LeaveRoom and further calls of LoadLevel do nothing.
  isStartingBattle = true;
  BattleManager::IsBattleOnline = true;
  GameManager::Instance().PlayOnlineSong(song);
}

void LauncherManager::OnApplicationPause(bool paused) {
  if (paused) {
    // Only a pause inside a room matters. The flag holds back CheckStartBattle and LoadLevel until
    // the routine below clears it.
    isPause = Realtime::Client().InRoom();
  } else if (isPause) {
    StartTask(IEPhotonReloadData());
  }
}

engine::Routine LauncherManager::IEPhotonReloadData() {
  co_await engine::Seconds(kResumeDelay);
  isPause = false;
  // Catches up on what the pause held back: a start that is already due, or a ready signal that
  // CheckStartBattle turned away.
  if (m_isStartDue) {
    LoadLevel();
  } else {
    CheckStartBattle();
  }
}

}  // namespace sonarra
