#pragma once

#include <atomic>
#include <cstddef>
#include <thread>

#include "services/rooms/enet_host.h"

namespace test {

// Many room peers from one socket, kept alive on a thread of their own: each idle, or each seated in the Amateur room.
class Crowd {
 public:
  enum class Seats { None, Taken };

  Crowd(int port, std::size_t count, Seats seats);

  // Until every peer is connected, and seated when it is to be.
  void AwaitAll() const;
  std::size_t Dropped() const { return m_dropped; }

 private:
  void Serve(const std::stop_token& stop, int port, std::size_t count, Seats seats);

  rooms::enet::Host m_host;
  std::atomic<bool> m_ready = false;
  std::atomic<std::size_t> m_dropped = 0;
  std::jthread m_thread;
};

}  // namespace test
