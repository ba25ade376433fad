#pragma once

#include <enet/enet.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// What the client and the server share of ENet.
namespace rooms::enet {

// A single reliable channel keeps all messages of a connection in one order.
inline constexpr std::size_t kChannelCount = 1;

struct HostDeleter {
  void operator()(ENetHost* host) const { enet_host_destroy(host); }
};
using Host = std::unique_ptr<ENetHost, HostDeleter>;

// Listens at `address`, or only dials out when that is null. Null when the socket can't be had.
inline Host CreateHost(const ENetAddress* address, std::size_t peers, std::size_t maxPacketBytes) {
  static const bool initialized = enet_initialize() == 0;
  if (!initialized) return nullptr;
  Host host(enet_host_create(address, peers, kChannelCount, 0, 0));
  if (host) {
    // ENet would otherwise gather up to 32 MB for each peer.
    host->maximumPacketSize = maxPacketBytes;
    host->maximumWaitingData = 2 * maxPacketBytes;
  }
  return host;
}

inline void SetTimeout(ENetPeer& peer, std::chrono::milliseconds silence) {
  const auto limit = static_cast<enet_uint32>(silence.count());
  enet_peer_timeout(&peer, 0, limit, limit);
}

inline void Send(ENetPeer& peer, std::string_view bytes) {
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
  if (packet && enet_peer_send(&peer, 0, packet) != 0) enet_packet_destroy(packet);
}

// Copies a received packet and frees it.
inline std::string Consume(ENetPacket* packet) {
  std::string bytes(packet->data, packet->data + packet->dataLength);
  enet_packet_destroy(packet);
  return bytes;
}

// Sent with a deliberate disconnect; ENet reports a time-out as a disconnect with 0.
inline constexpr enet_uint32 kClosedOnPurpose = 1;
// Sent with a refusal at connection: the peer's address holds as many places as it may.
inline constexpr enet_uint32 kAddressFull = 2;

}  // namespace rooms::enet
