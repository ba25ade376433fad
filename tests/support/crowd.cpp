#include "support/crowd.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>

#include "battle/pvp_constant.h"
#include "services/rooms/protocol.h"
#include "services/rooms/wire.h"

namespace test {
namespace {

namespace enet = rooms::enet;
namespace protocol = rooms::protocol;
using Request = protocol::Request;

// A few at a time, as players come; a burst of thousands would only overflow the socket's buffer.
constexpr std::size_t kWave = 100;

enet::Host Bind(const std::string& from, std::size_t count) {
  ENetAddress local{.host = ENET_HOST_ANY, .port = 0};
  enet_address_set_host_ip(&local, from.c_str());
  return enet::CreateHost(&local, count, protocol::kMaxNoticeBytes);
}

using Clock = std::chrono::steady_clock;

// How often a joiner looks for a room that waits.
constexpr auto kProbe = std::chrono::milliseconds(500);
// The server drops a peer that has been outside any room for 5 s, and looks every quarter of a second: within 4 s
// outside, a joiner sits alone in a hidden room for a little longer than one look.
constexpr auto kOutsideAtMost = std::chrono::seconds(4);
constexpr auto kSeenSeated = std::chrono::milliseconds(300);
// A loader's song, as a slow link brings it, and its scores through a battle once it plays: the shortest song, after
// the versus popup and the battle's countdown.
constexpr auto kLoaderSong = std::chrono::seconds(120);
constexpr auto kBattle = std::chrono::seconds(60);
constexpr auto kScoreEvery = std::chrono::milliseconds(1500);
constexpr const char* kNickName = "Crowd";

bool SitsFirst(Crowd::Seats seats) {
  return seats == Crowd::Seats::Waiting || seats == Crowd::Seats::Refill || seats == Crowd::Seats::Closer;
}

// As a game is seated: not yet ready.
protocol::Join GameJoin(protocol::JoinMode mode, const std::string& room) {
  return {mode, room, {}, kNickName, {{sonarra::PvPConstant::CustomPlayer_IsReady, false}}};
}

std::string Home() {
  protocol::Join join = GameJoin(protocol::JoinMode::Create, "Home");
  join.Options.IsVisible = false;
  return protocol::Encode<Request>(join);
}

std::string JoinFor(Crowd::Seats seats, std::size_t asked, const std::vector<std::string>& modes) {
  protocol::Join join = GameJoin(protocol::JoinMode::JoinOrCreate, "Amateur");
  if (SitsFirst(seats)) {
    join.Mode = protocol::JoinMode::Create;
    join.RoomName = modes[asked % modes.size()];
    join.Options.IsOpen = false;
  } else if (seats == Crowd::Seats::Hidden) {
    join.Mode = protocol::JoinMode::Create;
    join.RoomName = fmt::format("Hidden {}", asked);
    join.Options.IsVisible = false;
  } else if (seats == Crowd::Seats::Loader) {
    return Home();
  }
  return protocol::Encode<Request>(join);
}

// What a held peer has in `data`; a peer being seated has null.
void* Holding() {
  static char mark;
  return &mark;
}

}  // namespace

Crowd::Crowd(int port, std::size_t count, Seats seats, const std::string& from)
    : Crowd(port, count, seats, from, {std::begin(kModes), std::end(kModes)}) {}

Crowd::Crowd(int port, std::size_t count, Seats seats, const std::string& from, std::vector<std::string> modes,
             bool opens)
    : m_modes(std::move(modes)),
      m_host(Bind(from, count)),
      m_mayOpen(opens),
      m_thread([this, port, count, seats](const std::stop_token& stop) { Serve(stop, port, count, seats); }) {}

void Crowd::AwaitMade() const {
  while (m_made < m_host->peerCount) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

void Crowd::AwaitAll() const {
  while (m_held + m_dropped < m_host->peerCount) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

void Crowd::Serve(const std::stop_token& stop, int port, std::size_t count, Seats seats) {
  ENetAddress address{.host = 0, .port = static_cast<enet_uint16>(port)};
  enet_address_set_host(&address, "127.0.0.1");
  std::size_t asked = 0;
  std::size_t pending = 0;
  // A room under a mode's name is opened only once all are made, or the next would be refused for the open one.
  std::vector<ENetPeer*> closed;
  // A loader's next look for a waiting room, while it is at home.
  std::map<ENetPeer*, Clock::time_point> atHome;
  // A joiner, outside any room or beside somebody.
  struct Joiner {
    Clock::time_point outsideSince;  // as the server counts its time outside, or a little before
    Clock::time_point nextLook;
    bool asking = false;
    std::optional<Clock::time_point> aloneUntil;  // in a hidden room of its own, to be seen seated
    std::optional<Clock::time_point> besideSince;
  };
  std::map<ENetPeer*, Joiner> joiners;
  std::map<ENetPeer*, std::string> roomOf;
  // A loader seated beside somebody, until it goes home.
  struct Loading {
    Clock::time_point songAt;
    bool alone = false;
    bool playing = false;
    Clock::time_point battleEnds;
    Clock::time_point nextScore;
    int score = 0;
  };
  std::map<ENetPeer*, Loading> loading;
  // A squatter asks again for a place that it was dropped from.
  const bool comesBack = SitsFirst(seats) || seats == Seats::Joiner || seats == Seats::Loader;
  const auto hold = [&](ENetPeer& peer) {
    peer.data = Holding();
    --pending;
    ++m_held;
  };
  const auto send = [](ENetPeer& peer, const Request& request) {
    enet::Send(peer, protocol::Encode<Request>(request));
  };
  const auto goHome = [&](ENetPeer& peer) {
    send(peer, protocol::Leave{});
    enet::Send(peer, Home());
  };
  while (!stop.stop_requested()) {
    while (m_held + (comesBack ? 0 : m_dropped.load()) + pending < count && pending < kWave &&
           enet_host_connect(m_host.get(), &address, enet::kChannelCount, protocol::kVersion) != nullptr) {
      ++pending;
    }
    m_made = closed.size();
    if (m_mayOpen && !closed.empty() && closed.size() + m_held >= count) {
      for (ENetPeer* each : std::exchange(closed, {})) send(*each, protocol::RoomAccess{true, true});
    }
    const auto now = Clock::now();
    for (auto& [peer, probe] : atHome) {
      if (now < probe) continue;
      probe = Clock::time_point::max();
      send(*peer, protocol::Leave{});
      send(*peer, GameJoin(protocol::JoinMode::JoinOrCreate, m_modes.front()));
    }
    for (auto& [peer, state] : joiners) {
      if (state.aloneUntil) {
        if (now < *state.aloneUntil) continue;
        send(*peer, protocol::Leave{});
        state = {.outsideSince = now, .nextLook = now};
      } else if (state.asking || state.besideSince) {
        continue;
      } else if (now >= state.outsideSince + kOutsideAtMost) {
        state.asking = true;
        enet::Send(*peer, Home());
      } else if (now >= state.nextLook) {
        state.asking = true;
        send(*peer, GameJoin(protocol::JoinMode::JoinOrCreate, m_modes.front()));
      }
    }
    for (auto each = loading.begin(); each != loading.end();) {
      auto& [peer, state] = *each;
      if (!state.playing && now >= state.songAt) {
        state.playing = true;
        state.battleEnds = now + kBattle;
        state.nextScore = now;
        send(*peer, protocol::SetPlayerProperties{{{sonarra::PvPConstant::CustomPlayer_IsReady, true}}});
        send(*peer, protocol::RaiseEvent{sonarra::PvPConstant::EventCode_LoadLevel, {}, rooms::ReceiverGroup::Others});
      }
      if (state.playing && (state.alone || now >= state.battleEnds)) {
        goHome(*peer);
        each = loading.erase(each);
        continue;
      }
      if (state.playing && now >= state.nextScore) {
        state.nextScore = now + kScoreEvery;
        send(*peer, protocol::SetPlayerProperties{{{sonarra::PvPConstant::CustomPlayer_Score, ++state.score}}});
      }
      ++each;
    }
    ENetEvent event;
    while (enet_host_service(m_host.get(), &event, 5) > 0) {
      ENetPeer& peer = *event.peer;
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        peer.data = nullptr;
        if (seats == Seats::None) {
          hold(peer);
        } else if (seats == Seats::Joiner) {
          hold(peer);
          joiners[&peer] = {.outsideSince = Clock::now(), .nextLook = Clock::now()};
        } else {
          enet::Send(peer, JoinFor(seats, asked++, m_modes));
        }
      } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        const auto notice = protocol::Decode<protocol::Notice>(enet::Consume(event.packet));
        if (!notice) continue;
        const auto* joined = std::get_if<protocol::Joined>(&*notice);
        if (joined) roomOf[&peer] = joined->State.Name;
        if (peer.data == Holding() && seats == Seats::Joiner) {
          Joiner& state = joiners.at(&peer);
          const auto now = Clock::now();
          if (state.besideSince) {
            // Beside somebody it stays, silent, until they go.
            if (!std::holds_alternative<protocol::PlayerLeft>(*notice)) continue;
            send(peer, protocol::Leave{});
            // Gone as soon as it came, it may not have been seen seated.
            if (now - *state.besideSince >= kSeenSeated) state.outsideSince = now;
            state.besideSince.reset();
            state.nextLook = now + kProbe;
          } else if (joined && joined->State.Name == "Home") {
            state.aloneUntil = now + kSeenSeated;
          } else if (joined && joined->State.Players.size() >= 2) {
            state.asking = false;
            state.besideSince = now;
          } else if (joined || std::holds_alternative<protocol::JoinFailed>(*notice)) {
            // Nobody waited: a room of its own would only hold a place.
            if (joined) send(peer, protocol::Leave{});
            state.asking = false;
            state.nextLook = now + kProbe;
          }
          continue;
        }
        if (peer.data == Holding()) {
          // Left alone too, it joins by name again, beside the next player who waits.
          if (seats == Seats::Refill && (std::holds_alternative<protocol::PlayerEntered>(*notice) ||
                                         std::holds_alternative<protocol::PlayerLeft>(*notice))) {
            send(peer, protocol::Leave{});
            send(peer, GameJoin(protocol::JoinMode::JoinOrCreate, roomOf[&peer]));
          } else if (seats == Seats::Closer && std::holds_alternative<protocol::PlayerEntered>(*notice)) {
            send(peer, protocol::RoomAccess{false, false});
          } else if (seats == Seats::Closer && std::holds_alternative<protocol::PlayerLeft>(*notice)) {
            send(peer, protocol::RoomAccess{true, true});
          } else if (seats == Seats::Loader && std::holds_alternative<protocol::PlayerLeft>(*notice)) {
            // Its opponent gone, it goes home, but only once its song is in and it has said ready.
            if (const auto state = loading.find(&peer); state != loading.end()) state->second.alone = true;
          } else if (seats == Seats::Loader && std::holds_alternative<protocol::PlayerEntered>(*notice)) {
            if (const auto state = loading.find(&peer); state != loading.end()) state->second.alone = false;
          } else if (seats == Seats::Loader && joined) {
            // Beside somebody it stays; alone, it made the room itself, and goes home to look again.
            if (joined->State.Name == "Home") {
              atHome[&peer] = Clock::now() + kProbe;
            } else if (joined->State.Players.size() < 2) {
              goHome(peer);
            } else if (std::ranges::count(joined->State.Players, kNickName, &rooms::Player::NickName) > 1) {
              // Its own kind keeps nobody from a battle.
              goHome(peer);
            } else {
              loading[&peer] = {.songAt = Clock::now() + kLoaderSong};
            }
          }
          continue;
        }
        if (SitsFirst(seats) && joined) {
          closed.push_back(&peer);
        } else if (joined || std::holds_alternative<protocol::RoomAccess>(*notice)) {
          hold(peer);
          if (seats == Seats::Loader) atHome[&peer] = Clock::now() + kProbe;
        }
      } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        std::erase(closed, &peer);
        atHome.erase(&peer);
        joiners.erase(&peer);
        roomOf.erase(&peer);
        loading.erase(&peer);
        const bool held = std::exchange(peer.data, nullptr) == Holding();
        if (held) --m_held;
        if (!held) {
          --pending;
        } else if (event.data != enet::kAddressFull) {
          ++m_dropped;
        }
      }
    }
  }
}

}  // namespace test
