#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

#include "services/rooms/enet_host.h"

namespace test {

// Many room peers from one socket at one address, kept alive on a thread of their own. A place that the server refuses
// or never answers is asked for again, for as long as the crowd lives.
class Crowd {
 public:
  enum class Seats {
    None,     // idle
    Taken,    // seated in the Amateur room, two to a room
    Waiting,  // each in a closed room under a mode's name, the modes in turn, which it then opens
    Hidden,   // each alone in a hidden room of its own
    // As Waiting, and then, silent, as a squatter keeps honest players from their battles:
    Refill,  // leaves when a visitor comes or goes, and joins by name again
    Closer,  // closes the room when a visitor comes, as a master about to start, and never starts; opens it again
             // when the visitor has gone
    // Connected outside any room, it joins by name every half second, leaves at once a room that it made itself, and
    // stays beside whoever it meets until they go. Now and then a moment alone in a hidden room keeps it from being
    // dropped as idle.
    Joiner,
    // As a player on a slow link: waits in a hidden room of its own and joins by name whenever a room waits under it;
    // its song takes 120 s from its joining, then it says ready, raises the start and publishes a score now and then
    // until its opponent has gone or a battle is over, and goes home to look again; it passes over a room of its own
    // kind
    Loader,
  };

  Crowd(int port, std::size_t count, Seats seats, const std::string& from = "127.0.0.1");
  // Under these modes' names alone.
  Crowd(int port, std::size_t count, Seats seats, const std::string& from, std::vector<std::string> modes,
        bool opens = true);

  // Until every peer is connected, and seated as it is to be.
  void AwaitAll() const;
  // For a crowd that sits first and was made not to open: until each of its closed rooms is made, and then opens them.
  // A room under a mode's name that is open keeps the next from being made, so crowds of several addresses open
  // together.
  void AwaitMade() const;
  void Open() { m_mayOpen = true; }
  // Of the places that were held.
  std::size_t Dropped() const { return m_dropped; }
  std::size_t Held() const { return m_held; }

  static constexpr const char* kModes[] = {"Amateur", "Professional", "SuperStar"};

 private:
  void Serve(const std::stop_token& stop, int port, std::size_t count, Seats seats);

  std::vector<std::string> m_modes;
  rooms::enet::Host m_host;
  std::atomic<std::size_t> m_held = 0;
  std::atomic<std::size_t> m_dropped = 0;
  std::atomic<std::size_t> m_made = 0;
  std::atomic<bool> m_mayOpen = true;
  std::jthread m_thread;
};

}  // namespace test
