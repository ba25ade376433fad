#pragma once

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

#include "services/rooms/enet_host.h"

namespace test {

// Connect requests that are never seen through, as from forged addresses: a bare host for each loopback address from
// 127.0.0.100 on sends them and never reads the answers. A burst at once, then a steady drip, until destroyed.
class ConnectFlood {
 public:
  ConnectFlood(int port, std::size_t addresses, std::size_t burstPerAddress, double dripPerSecond);

  std::size_t Sent() const { return m_sent; }

 private:
  void Drip(const std::stop_token& stop, double perSecond);

  ENetAddress m_server{};
  std::vector<rooms::enet::Host> m_hosts;
  std::atomic<std::size_t> m_sent = 0;
  std::jthread m_thread;
};

}  // namespace test
