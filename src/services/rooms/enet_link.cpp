/*
 * Runs each ENet connection on a thread of its own and passes messages to and from the caller
 * through two boxes under one mutex. Send fills the outbox and wakes the thread, which hands the
 * bytes to ENet once the connection is open; decoded notices go to the inbox, where Receive
 * collects them. A thread dials, serves until the connection ends or Close is asked for, says
 * goodbye and reports one Lost as its last event. The ENet host and peer belong to that thread
 * alone, so other threads may touch only the boxes, the atomics and the wake descriptor.
 */
#include "services/rooms/enet_link.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <charconv>
#include <mutex>
#include <thread>
#include <utility>

#include "services/rooms/enet_host.h"
#include "services/rooms/wire.h"

namespace rooms {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kHttpPort = 80;
constexpr int kHttpsPort = 443;
constexpr int kIdleWakeMilliseconds = 20;  // for ENet's resends and pings
constexpr std::chrono::milliseconds kGoodbyeTime{300};

}  // namespace

// The scheme sets a default port, and a port written in the URL replaces it. "host:8443/x" starts
// with port 80, is cut at the slash to "host:8443", and gives Host "host" and Port 8443. If no
// number follows the colon, from_chars leaves the default as it is.
LinkSettings LinkSettings::ForServer(std::string_view url) {
  LinkSettings settings{.Port = url.starts_with("https://") ? kHttpsPort : kHttpPort};
  if (const auto scheme = url.find("://"); scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
  url = url.substr(0, url.find('/'));
  const auto colon = url.find(':');
  settings.Host = url.substr(0, colon);
  if (colon != std::string_view::npos) std::from_chars(url.data() + colon + 1, url.data() + url.size(), settings.Port);
  return settings;
}

class EnetLink::Connection {
 public:
  explicit Connection(LinkSettings settings) : m_settings(std::move(settings)), m_thread([this] { Run(); }) {}

  // The join must come before close, because the thread polls and reads m_wake until Run returns.
  // Destroying a connection that is still at work therefore blocks the caller through its goodbye.
  ~Connection() {
    Close();
    m_thread.join();
    close(m_wake);
  }

  void Close() {
    // Set before the wake, so that the thread finds the request when it comes out of Sleep.
    m_closeAsked = true;
    eventfd_write(m_wake, 1);
  }

  // Once this is true the thread has nothing left to do, so destroying the connection no longer
  // waits for a goodbye.
  bool HasEnded() const { return m_ended; }

  void Send(std::string bytes) {
    const std::scoped_lock lock(m_mutex);
    m_outbox.push_back(std::move(bytes));
    eventfd_write(m_wake, 1);
  }

  std::vector<Event> Receive() {
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_inbox, {});
  }

 private:
  void Run() {
    Report(Lost{Dial() ? Serve() : DisconnectCause::CannotConnect});
    m_ended = true;
  }

  // Resolving the host name can block, which is why it happens on this thread. The protocol
  // version travels as the data of the connection request.
  bool Dial() {
    ENetAddress address{.host = 0, .port = static_cast<enet_uint16>(m_settings.Port)};
    if (m_settings.Host.empty() || enet_address_set_host(&address, m_settings.Host.c_str()) != 0) return false;
    ENetAddress local{.host = ENET_HOST_ANY, .port = 0};
    const bool bound = !m_settings.LocalAddress.empty();
    if (bound && enet_address_set_host_ip(&local, m_settings.LocalAddress.c_str()) != 0) return false;
    m_host = enet::CreateHost(bound ? &local : nullptr, 1, protocol::kMaxNoticeBytes);
    if (m_host) m_peer = enet_host_connect(m_host.get(), &address, enet::kChannelCount, protocol::kVersion);
    return m_peer != nullptr;
  }

  DisconnectCause Serve() {
    const auto connectBy = Clock::now() + m_settings.ConnectTimeout;
    while (!m_closeAsked) {
      // Messages are queued before the host is serviced, so they go out in the same round and not
      // after the next sleep.
      SendOutbox();
      if (const auto cause = ServiceHost()) return *cause;
      if (!m_opened && Clock::now() > connectBy) return DisconnectCause::CannotConnect;
      Sleep();
    }
    SayGoodbye();
    return DisconnectCause::ByClient;
  }

  // Disconnecting "later" lets ENet deliver the queued messages first. ServiceHost gives a cause
  // when the server has confirmed, which ends the wait early; after 300 ms the peer is dropped
  // regardless. A connection that never opened skips the wait.
  void SayGoodbye() {
    SendOutbox();
    if (m_opened) {
      enet_peer_disconnect_later(m_peer, enet::kClosedOnPurpose);
      const auto giveUpAt = Clock::now() + kGoodbyeTime;
      while (!ServiceHost() && Clock::now() < giveUpAt) Sleep();
    }
    enet_peer_disconnect_now(m_peer, enet::kClosedOnPurpose);
  }

  void SendOutbox() {
    // Messages sent while still connecting stay in the outbox until the connection opens.
    if (!m_opened) return;
    const std::scoped_lock lock(m_mutex);
    for (const std::string& bytes : m_outbox) enet::Send(*m_peer, bytes);
    m_outbox.clear();
  }

  // Gives the cause once the connection is over.
  std::optional<DisconnectCause> ServiceHost() {
    ENetEvent event;
    // A timeout of 0 makes this take what is there without waiting; the waiting is left to Sleep.
    while (enet_host_service(m_host.get(), &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        m_opened = true;
        enet::SetTimeout(*m_peer, m_settings.SilenceTimeout);
        Report(Opened{});
      } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        auto notice = protocol::Decode<protocol::Notice>(enet::Consume(event.packet));
        // A packet that doesn't decode is dropped and the connection goes on.
        if (notice) Report(std::move(*notice));
      } else if (!m_opened) {
        // A disconnect before the connection opened means that the attempt failed, whatever data
        // came with it.
        return DisconnectCause::CannotConnect;
      } else {
        const bool onPurpose = event.data == enet::kClosedOnPurpose || event.data == enet::kAddressFull;
        return onPurpose ? DisconnectCause::ByServer : DisconnectCause::Timeout;
      }
    }
    return std::nullopt;
  }

  // Until a datagram arrives or the main thread has something for us.
  void Sleep() {
    std::array<pollfd, 2> sources{{{m_host->socket, POLLIN, 0}, {m_wake, POLLIN, 0}}};
    poll(sources.data(), sources.size(), kIdleWakeMilliseconds);
    eventfd_t wakes = 0;
    // Resets the count, or poll would return at once from then on. The descriptor is non-blocking,
    // so this also returns when a datagram or the time limit ended the poll. A message added after
    // SendOutbox has already raised the count, so the next poll doesn't sleep past it.
    eventfd_read(m_wake, &wakes);
  }

  void Report(Event event) {
    const std::scoped_lock lock(m_mutex);
    m_inbox.push_back(std::move(event));
  }

  const LinkSettings m_settings;
  const int m_wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  std::atomic<bool> m_closeAsked = false;
  std::atomic<bool> m_ended = false;

  std::mutex m_mutex;  // guards the two boxes
  std::vector<std::string> m_outbox;
  std::vector<Event> m_inbox;

  // The thread's own.
  enet::Host m_host;
  ENetPeer* m_peer = nullptr;
  bool m_opened = false;

  std::thread m_thread;  // last, so that it starts with all else in place
};

EnetLink::EnetLink(LinkSettings settings) : m_settings(std::move(settings)) {}

// Defined here because the header knows Connection only by name, and unique_ptr needs the whole
// type to destroy it.
EnetLink::~EnetLink() = default;

void EnetLink::Open() {
  Close();
  m_connection = std::make_unique<Connection>(m_settings);
}

void EnetLink::Close() {
  // Only ended connections are destroyed here, so their joins don't hold up the caller.
  std::erase_if(m_closing, [](const auto& connection) { return connection->HasEnded(); });
  if (!m_connection) return;
  m_connection->Close();
  // Kept alive instead of destroyed, since the destructor would wait for the goodbye.
  m_closing.push_back(std::move(m_connection));
}

void EnetLink::Send(const protocol::Request& request) {
  if (m_connection) m_connection->Send(protocol::Encode<protocol::Request>(request));
}

// Reads the current connection only, so a closed one's remaining notices and its Lost never reach
// the caller.
std::vector<Link::Event> EnetLink::Receive() { return m_connection ? m_connection->Receive() : std::vector<Event>{}; }

}  // namespace rooms
