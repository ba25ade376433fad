#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/sdk/realtime_client.h"
#include "engine/scene/component.h"

namespace sonarra {

// A component that hears the room service while it is enabled.
class RoomReceiver : public engine::Component, public rooms::RoomCallbacks {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Holds the run's room client, and passes its news to the receivers at the start of each frame. What arrives during a
// pause is passed on, in order, after it.
class Realtime : public engine::Service, private rooms::RoomCallbacks {
 public:
  static void Install(std::unique_ptr<rooms::RealtimeClient> client);
  static rooms::RealtimeClient& Client();
  // The first other player of the room.
  static std::optional<rooms::Player> Opponent();

  void Poll() override;

 private:
  friend class RoomReceiver;

  static Realtime& Self() { return engine::App::Current().Get<Realtime>(); }

  template <class Callback, class... Args>
  void Tell(Callback callback, const Args&... args);

  void OnConnectedToMaster() override;
  void OnDisconnected(rooms::DisconnectCause cause) override;
  void OnJoinedRoom() override;
  void OnJoinRandomFailed() override;
  void OnLeftRoom() override;
  void OnPlayerEnteredRoom(const rooms::Player& player) override;
  void OnPlayerLeftRoom(const rooms::Player& player) override;
  void OnPlayerPropertiesUpdate(const rooms::Player& player, const rooms::PropertyTable& changed) override;
  void OnEvent(std::uint8_t code, const rooms::Value& content) override;

  std::unique_ptr<rooms::RealtimeClient> m_client;
  std::vector<engine::Ref<RoomReceiver>> m_receivers;
};

}  // namespace sonarra
