#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace server {

struct RoomServerSettings {
  std::string bind = "127.0.0.1";
  int port = 0;  // 0 takes a free one
  std::chrono::milliseconds silence_timeout{15000};
  // A game joins a room as soon as it is connected, and leaves the server when it leaves its room.
  std::chrono::milliseconds lobby_grace{5000};
  // With every place taken by a seated peer, a change still comes back in under a millisecond; ENet's own ceiling
  // is 4095.
  std::size_t max_peers = 4000;
  // Peers from one address (for IPv6, one /64) at once. A household or a café behind one router never meets it; one
  // more is refused at connection.
  std::size_t max_peers_per_address = 64;
  // An address that breaks more than one pair's worth beyond those it plays (five at most) within `pair_memory` is
  // refused for `refusal`: its new connections, and its places that have not started.
  std::chrono::milliseconds pair_memory{std::chrono::minutes(10)};
  std::chrono::milliseconds refusal{std::chrono::minutes(10)};
  // Places that one address may hold waiting or unstarted at once before its rooms are passed over and its joins get
  // rooms of their own: far more than a household or a café has searching at once.
  std::size_t squatter_places = 16;
  // Told when an address is refused, and when it is served again; called on the rooms' thread.
  std::function<void(std::string_view line)> log = [](std::string_view) {};
};

// Serves the battle rooms over UDP, on a thread of its own, until it is destroyed.
class RoomServer {
 public:
  struct CannotListen : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  // Throws CannotListen.
  explicit RoomServer(const RoomServerSettings& settings);
  ~RoomServer();

  int Port() const;

 private:
  class Loop;

  std::unique_ptr<Loop> m_loop;
  std::jthread m_thread;
};

}  // namespace server
