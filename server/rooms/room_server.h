#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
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
