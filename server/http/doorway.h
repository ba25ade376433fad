#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/http/connection.h"

namespace server {

// Holds connections on one thread, with no worker each, for as long as they wait on the peer: until their request has
// arrived whole, and again from their reply until the peer has taken it and gone. So a slow client ties up a socket
// here and nothing more.
class Doorway {
 public:
  using Deadline = std::chrono::steady_clock::time_point;
  struct Visitor {
    socket_t socket = -1;
    Deadline deadline;
    std::string address;
    std::string bytes;  // what has arrived so far
  };
  // Called on the doorway's thread with a request that has arrived whole; the socket is the handler's until `SendOff`.
  using Handler = std::function<void(Visitor visitor)>;
  // Called on the doorway's thread once a connection from `address` is closed.
  using Farewell = std::function<void(const std::string& address)>;

  // How long a peer may take nothing of its reply before it is cut off: half again the game's 20 s on a silent
  // download, so that the game gives up first, although this counts from what the peer's kernel has acknowledged.
  static constexpr std::chrono::seconds kStallLimit{30};

  // Throws when it can't watch sockets, as when no file descriptor is left.
  Doorway(size_t maxHeadBytes, size_t maxBodyBytes, Handler arrived, Farewell closed);
  ~Doorway();

  void Hold(Visitor visitor);
  // Sends `reply` as fast as the peer takes it, then closes without cutting off its end; a peer that takes nothing for
  // a while is cut off, and what the kernel still holds for it dropped. From any thread.
  void SendOff(socket_t socket, std::string address, Reply reply);
  // Closes every connection held, and from now on each that comes. Before the handler's workers stop.
  void Stop();

 private:
  enum class Stage { Arriving, Sending, Lingering };
  struct Guest {
    Stage stage = Stage::Arriving;
    socket_t socket = -1;
    Deadline deadline;
    std::string address;
    std::string bytes;                     // arriving: the request so far; sending: the reply
    size_t searched = 0;                   // arriving: how much of `bytes` holds no end of the head
    size_t headEnd = std::string::npos;    // arriving: once found
    std::optional<size_t> declaredLength;  // arriving: once the head is found
    Reply reply;
    size_t sent = 0;
    size_t handed = 0;  // of the reply, bytes and file, what the kernel has been given
    size_t taken = 0;   // of those, what the peer had acknowledged at the last look
    Deadline nextLook;
    bool peerClosed = false;  // lingering: the peer has closed its end
    bool delivered = false;   // lingering: the peer has taken the whole reply
  };

  void Run(const std::stop_token& stop);
  void Welcome(Guest guest, Deadline now);
  void Advance(Guest& guest, Deadline now);
  // Each returns false once the guest is to be closed.
  bool Receive(Guest& guest, Deadline now);
  bool Send(Guest& guest, Deadline now);
  // Counts what the peer has taken since the last look, the stall's measure.
  void Look(Guest& guest, Deadline now);
  // Closes at once, dropping what the kernel holds for the peer, unless the peer has taken the whole reply.
  void Close(Guest& guest);
  void Watch(const Guest& guest, int operation) const;

  size_t m_maxHeadBytes;
  size_t m_maxBodyBytes;
  Handler m_arrived;
  Farewell m_closed;
  int m_wake;
  int m_events;
  std::mutex m_mutex;
  std::vector<Guest> m_incoming;  // guarded by m_mutex
  bool m_stopped = false;         // guarded by m_mutex
  std::unordered_map<socket_t, Guest> m_guests;
  std::jthread m_thread;
};

}  // namespace server
