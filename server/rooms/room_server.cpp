#include "server/rooms/room_server.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <vector>

#include "server/rooms/room_registry.h"
#include "services/rooms/enet_host.h"
#include "services/rooms/wire.h"

namespace server {
namespace {

namespace enet = rooms::enet;
namespace protocol = rooms::protocol;

constexpr std::size_t kMaxPeers = 256;
constexpr enet_uint32 kWaitMilliseconds = 20;

// Bounds what one peer can make us queue for the others. A game sends about a hundred bytes a second.
class Allowance {
 public:
  bool Spend(std::size_t bytes) {
    const auto now = Clock::now();
    m_bytes = std::min(kBurst, m_bytes + std::chrono::duration<double>(now - m_lastSpent).count() * kPerSecond);
    m_lastSpent = now;
    m_bytes -= static_cast<double>(bytes) + kPerMessage;
    return m_bytes >= 0;
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr double kBurst = 256 * 1024;
  static constexpr double kPerSecond = 8 * 1024;
  static constexpr double kPerMessage = 64;

  double m_bytes = kBurst;
  Clock::time_point m_lastSpent = Clock::now();
};

enet::Host Listen(const RoomServerSettings& settings) {
  ENetAddress address{.host = ENET_HOST_ANY, .port = static_cast<enet_uint16>(settings.port)};
  enet::Host host;
  if (enet_address_set_host(&address, settings.bind.c_str()) == 0) {
    host = enet::CreateHost(&address, kMaxPeers, protocol::kMaxNoticeBytes);
  }
  if (!host) {
    throw RoomServer::CannotListen(fmt::format("can't listen on {} UDP port {}", settings.bind, settings.port));
  }
  return host;
}

}  // namespace

class RoomServer::Loop {
 public:
  explicit Loop(const RoomServerSettings& settings)
      : m_host(Listen(settings)), m_peers(m_host->peers, m_host->peerCount), m_timeout(settings.silence_timeout) {}

  int Port() const { return m_host->address.port; }

  void Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      ENetEvent event;
      if (enet_host_service(m_host.get(), &event, kWaitMilliseconds) > 0) Handle(event);
    }
    for (ENetPeer& peer : m_peers) enet_peer_disconnect_now(&peer, enet::kClosedOnPurpose);
  }

 private:
  void Handle(const ENetEvent& event) {
    ENetPeer& peer = *event.peer;
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      enet::SetTimeout(peer, m_timeout);
      m_allowances[peer.incomingPeerID] = {};
      if (event.data != protocol::kVersion) Drop(peer);
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      if (!Accept(peer.incomingPeerID, enet::Consume(event.packet))) Drop(peer);
    } else {
      m_registry.Remove(peer.incomingPeerID);
    }
  }

  bool Accept(RoomRegistry::PeerId peer, const std::string& bytes) {
    if (bytes.size() > protocol::kMaxRequestBytes || !m_allowances[peer].Spend(bytes.size())) return false;
    const auto request = protocol::Decode<protocol::Request>(bytes);
    return request && m_registry.Handle(peer, *request);
  }

  void Drop(ENetPeer& peer) {
    m_registry.Remove(peer.incomingPeerID);
    enet_peer_disconnect_now(&peer, enet::kClosedOnPurpose);
  }

  enet::Host m_host;
  std::span<ENetPeer> m_peers;
  std::chrono::milliseconds m_timeout;
  std::vector<Allowance> m_allowances{kMaxPeers};
  RoomRegistry m_registry{[this](RoomRegistry::PeerId peer, const protocol::Notice& notice) {
    enet::Send(m_peers[peer], protocol::Encode<protocol::Notice>(notice));
  }};
};

RoomServer::RoomServer(const RoomServerSettings& settings)
    : m_loop(std::make_unique<Loop>(settings)), m_thread([this](const std::stop_token& stop) { m_loop->Run(stop); }) {}

RoomServer::~RoomServer() = default;

int RoomServer::Port() const { return m_loop->Port(); }

}  // namespace server
