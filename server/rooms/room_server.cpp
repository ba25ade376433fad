#include "server/rooms/room_server.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "server/rooms/address_group.h"
#include "server/rooms/pair_judge.h"
#include "server/rooms/room_registry.h"
#include "services/rooms/enet_host.h"
#include "services/rooms/wire.h"

namespace server {
namespace {

namespace enet = rooms::enet;
namespace protocol = rooms::protocol;
using Clock = std::chrono::steady_clock;

constexpr enet_uint32 kWaitMilliseconds = 20;
constexpr auto kSweepInterval = std::chrono::milliseconds(250);
// A game's handshake takes a round trip, and its link asks again within its own 5 s when it is not seen through.
constexpr auto kHandshakeTime = std::chrono::seconds(2);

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
    // So that ENet refuses a larger request at its first fragment, instead of gathering it for us to refuse whole.
    host = enet::CreateHost(&address, settings.max_peers, protocol::kMaxRequestBytes);
  }
  if (!host) {
    throw RoomServer::CannotListen(fmt::format("can't listen on {} UDP port {}", settings.bind, settings.port));
  }
  // ENet ignores a connect past this, so half-made connections can't hold places either; the one over the limit that
  // it lets through is refused with a reason, which a game hears at once instead of after its connect time-out.
  host->duplicatePeers = settings.max_peers_per_address + 1;
  return host;
}

}  // namespace

class RoomServer::Loop {
 public:
  explicit Loop(const RoomServerSettings& settings)
      : m_settings(settings), m_host(Listen(settings)), m_peers(m_host->peers, m_host->peerCount) {}

  int Port() const { return m_host->address.port; }

  void Run(const std::stop_token& stop) {
    auto nextSweep = Clock::now();
    while (!stop.stop_requested()) {
      ENetEvent event;
      // Each service call walks every peer, so the events that one call has gathered are all handled before the next.
      for (int found = enet_host_service(m_host.get(), &event, kWaitMilliseconds); found > 0;
           found = enet_host_check_events(m_host.get(), &event)) {
        Handle(event);
      }
      if (Clock::now() >= nextSweep) {
        Sweep();
        nextSweep = Clock::now() + kSweepInterval;
      }
    }
    for (ENetPeer& peer : m_peers) enet_peer_disconnect_now(&peer, enet::kClosedOnPurpose);
  }

 private:
  void Handle(const ENetEvent& event) {
    ENetPeer& peer = *event.peer;
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      if (!Admit(peer)) {
        // Said reliably, so that the game hears it rather than waiting out its silence time-out.
        enet_peer_disconnect(&peer, enet::kAddressFull);
        return;
      }
      enet::SetTimeout(peer, m_settings.silence_timeout);
      m_allowances[peer.incomingPeerID] = {};
      m_outsideSince[peer.incomingPeerID] = Clock::now();
      if (event.data != protocol::kVersion) Drop(peer);
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      if (!Accept(peer.incomingPeerID, enet::Consume(event.packet))) Drop(peer);
    } else {
      m_registry.Remove(peer.incomingPeerID);
      Release(peer);
    }
  }

  bool Admit(const ENetPeer& peer) {
    // ENet speaks IPv4 only; its address is in network order, as in_addr's.
    const AddressGroup group = GroupOf(in_addr{.s_addr = peer.address.host});
    if (m_judge.Refused(group)) return false;
    std::size_t& held = m_peersByAddress[group];
    if (held >= m_settings.max_peers_per_address) return false;
    ++held;
    m_groupOf[peer.incomingPeerID] = group;
    return true;
  }

  void Release(const ENetPeer& peer) {
    const auto group = std::exchange(m_groupOf[peer.incomingPeerID], std::nullopt);
    if (group && --m_peersByAddress[*group] == 0) m_peersByAddress.erase(*group);
  }

  bool Accept(RoomRegistry::PeerId peer, const std::string& bytes) {
    if (bytes.size() > protocol::kMaxRequestBytes || !m_allowances[peer].Spend(bytes.size())) return false;
    const auto request = protocol::Decode<protocol::Request>(bytes);
    return request && m_registry.Handle(peer, *request);
  }

  // ENet only looks for a lost peer when it resends, at doubling intervals, so it notices one late; this is on time.
  void Sweep() {
    const auto now = Clock::now();
    for (ENetPeer& peer : m_peers) {
      SweepUnsettled(peer, now);
      if (peer.state != ENET_PEER_STATE_CONNECTED) continue;
      const auto silence = std::chrono::milliseconds(SinceReceived(peer));
      auto& outsideSince = m_outsideSince[peer.incomingPeerID];
      if (m_registry.Seated(peer.incomingPeerID)) {
        outsideSince.reset();
      } else if (!outsideSince) {
        outsideSince = now;
      }
      const auto& group = m_groupOf[peer.incomingPeerID];
      // A refused address keeps only the places of battles that have started.
      const bool refused = group && m_judge.Refused(*group) && !m_registry.Started(peer.incomingPeerID);
      if (refused || silence > m_settings.silence_timeout ||
          (outsideSince && now - *outsideSince > m_settings.lobby_grace)) {
        Drop(peer);
      }
    }
    m_judge.Forget();
  }

  // A peer on its way in or out, which may come from a forged address that no count by address can see, holds its
  // place only for a handshake's time. It is forgotten without a word: a forged address hears no more, and a game that
  // still asks is given a new place.
  void SweepUnsettled(ENetPeer& peer, Clock::time_point now) {
    auto& since = m_unsettledSince[peer.incomingPeerID];
    if (peer.state == ENET_PEER_STATE_DISCONNECTED || peer.state == ENET_PEER_STATE_CONNECTED) {
      since.reset();
    } else if (!since || since->connectID != peer.connectID) {
      since = Unsettled{peer.connectID, now};
    } else if (now - since->at > kHandshakeTime) {
      since.reset();
      m_registry.Remove(peer.incomingPeerID);
      Release(peer);
      enet_peer_reset(&peer);
    }
  }

  // ENet's clock wraps, and stamps some packets a moment ahead of the host's.
  enet_uint32 SinceReceived(const ENetPeer& peer) const {
    const enet_uint32 elapsed = m_host->serviceTime - peer.lastReceiveTime;
    return elapsed > std::numeric_limits<enet_uint32>::max() / 2 ? 0 : elapsed;
  }

  void Drop(ENetPeer& peer) {
    m_registry.Remove(peer.incomingPeerID);
    Release(peer);
    enet_peer_disconnect_now(&peer, enet::kClosedOnPurpose);
  }

  // ENet holds a host's packets, both ways, to one size, which for us is a request's; a notice may be far larger.
  void Notify(ENetPeer& peer, std::string_view bytes) {
    m_host->maximumPacketSize = protocol::kMaxNoticeBytes;
    enet::Send(peer, bytes);
    m_host->maximumPacketSize = protocol::kMaxRequestBytes;
  }

  RoomServerSettings m_settings;
  enet::Host m_host;
  std::span<ENetPeer> m_peers;
  std::vector<Allowance> m_allowances{m_peers.size()};
  std::vector<std::optional<Clock::time_point>> m_outsideSince{m_peers.size()};
  std::vector<std::optional<AddressGroup>> m_groupOf{m_peers.size()};  // for an admitted peer
  struct Unsettled {
    enet_uint32 connectID = 0;  // tells a new connection in the same place from the one that was seen
    Clock::time_point at;
  };
  std::vector<std::optional<Unsettled>> m_unsettledSince{m_peers.size()};
  std::map<AddressGroup, std::size_t> m_peersByAddress;
  PairJudge m_judge{{.memory = m_settings.pair_memory, .refusal = m_settings.refusal}, Clock::now, m_settings.log};
  RoomRegistry m_registry{[this](RoomRegistry::PeerId peer, const protocol::Notice& notice) {
                            Notify(m_peers[peer], protocol::Encode<protocol::Notice>(notice));
                          },
                          [this](RoomRegistry::PeerId peer) { return m_groupOf[peer].value_or(AddressGroup{}); },
                          m_judge, RoomRegistry::Rules{.crowded = m_settings.squatter_places}};
};

RoomServer::RoomServer(const RoomServerSettings& settings)
    : m_loop(std::make_unique<Loop>(settings)), m_thread([this](const std::stop_token& stop) { m_loop->Run(stop); }) {}

RoomServer::~RoomServer() = default;

int RoomServer::Port() const { return m_loop->Port(); }

}  // namespace server
