#include "support/crowd.h"

#include "services/rooms/protocol.h"
#include "services/rooms/wire.h"

namespace test {
namespace {

namespace enet = rooms::enet;
namespace protocol = rooms::protocol;

// A few at a time, as players come; a burst of thousands would only overflow the socket's buffer.
constexpr std::size_t kWave = 100;

}  // namespace

Crowd::Crowd(int port, std::size_t count, Seats seats)
    : m_host(enet::CreateHost(nullptr, count, protocol::kMaxNoticeBytes)),
      m_thread([this, port, count, seats](const std::stop_token& stop) { Serve(stop, port, count, seats); }) {}

void Crowd::AwaitAll() const {
  while (!m_ready) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

void Crowd::Serve(const std::stop_token& stop, int port, std::size_t count, Seats seats) {
  const std::string join =
      protocol::Encode<protocol::Request>(protocol::Join{protocol::JoinMode::JoinOrCreate, "Amateur", {}, "Crowd", {}});
  ENetAddress address{.host = 0, .port = static_cast<enet_uint16>(port)};
  enet_address_set_host(&address, "127.0.0.1");
  std::size_t asked = 0;
  std::size_t done = 0;
  while (!stop.stop_requested()) {
    for (; asked < count && asked < done + kWave; ++asked) {
      enet_host_connect(m_host.get(), &address, enet::kChannelCount, protocol::kVersion);
    }
    ENetEvent event;
    while (enet_host_service(m_host.get(), &event, 5) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        if (seats == Seats::Taken) enet::Send(*event.peer, join);
        done += seats == Seats::None;
      } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        const auto notice = protocol::Decode<protocol::Notice>(enet::Consume(event.packet));
        done += notice && std::holds_alternative<protocol::Joined>(*notice);
      } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        ++m_dropped;
      }
    }
    if (done == count) m_ready = true;
  }
}

}  // namespace test
