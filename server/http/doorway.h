#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace server {

// Holds accepted connections on one thread, with no worker each, until their request has arrived whole, its time has
// run out, or the peer has gone; so a slow client ties up a socket here and nothing more.
class Doorway {
 public:
  using Deadline = std::chrono::steady_clock::time_point;
  struct Visitor {
    socket_t socket = -1;
    Deadline deadline;
    std::string address;
    std::string bytes;  // what has arrived so far
  };
  // Called on the doorway's thread with a request that has arrived, or with one that never will (closed already).
  using Handler = std::function<void(Visitor visitor, bool arrived)>;

  Doorway(size_t maxHeadBytes, size_t maxBodyBytes, Handler handler);
  ~Doorway();

  void Hold(Visitor visitor);

 private:
  void Run(const std::stop_token& stop);
  // Reads what is there; true once the visitor is to leave the doorway, either way.
  bool Read(Visitor& visitor, bool& arrived) const;
  bool HasArrived(const std::string& bytes) const;

  size_t m_maxHeadBytes;
  size_t m_maxBodyBytes;
  Handler m_handler;
  int m_wake;
  std::mutex m_mutex;
  std::vector<Visitor> m_incoming;  // guarded by m_mutex
  std::jthread m_thread;
};

}  // namespace server
