#include "support/crowd.h"

#include <fmt/format.h>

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

std::string JoinFor(Crowd::Seats seats, std::size_t asked) {
  protocol::Join join{protocol::JoinMode::JoinOrCreate, "Amateur", {}, "Crowd", {}};
  if (seats == Crowd::Seats::Waiting) {
    join.Mode = protocol::JoinMode::Create;
    join.RoomName = Crowd::kModes[asked % std::size(Crowd::kModes)];
    join.Options.IsOpen = false;
  } else if (seats == Crowd::Seats::Hidden) {
    join.Mode = protocol::JoinMode::Create;
    join.RoomName = fmt::format("Hidden {}", asked);
    join.Options.IsVisible = false;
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
    : m_host(Bind(from, count)),
      m_thread([this, port, count, seats](const std::stop_token& stop) { Serve(stop, port, count, seats); }) {}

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
  const auto hold = [&](ENetPeer& peer) {
    peer.data = Holding();
    --pending;
    ++m_held;
  };
  while (!stop.stop_requested()) {
    while (m_held + m_dropped + pending < count && pending < kWave &&
           enet_host_connect(m_host.get(), &address, enet::kChannelCount, protocol::kVersion) != nullptr) {
      ++pending;
    }
    ENetEvent event;
    while (enet_host_service(m_host.get(), &event, 5) > 0) {
      ENetPeer& peer = *event.peer;
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        peer.data = nullptr;
        if (seats == Seats::None) {
          hold(peer);
        } else {
          enet::Send(peer, JoinFor(seats, asked++));
        }
      } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        const auto notice = protocol::Decode<protocol::Notice>(enet::Consume(event.packet));
        if (!notice || peer.data == Holding()) continue;
        if (seats == Seats::Waiting && std::holds_alternative<protocol::Joined>(*notice)) {
          closed.push_back(&peer);
          if (closed.size() < count) continue;
          for (ENetPeer* each : std::exchange(closed, {})) {
            enet::Send(*each, protocol::Encode<Request>(protocol::RoomAccess{true, true}));
          }
        } else if (std::holds_alternative<protocol::Joined>(*notice) ||
                   std::holds_alternative<protocol::RoomAccess>(*notice)) {
          hold(peer);
        }
      } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        std::erase(closed, &peer);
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
