#include "server/http/doorway.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <linux/sockios.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr int kTickMilliseconds = 20;
constexpr size_t kBlockBytes = 4096;
constexpr int kMaxEvents = 256;
constexpr auto kLingerTimeout = 1s;
// How often the doorway counts what a peer has taken: the kernel may hold a slow reader's next bytes for a minute.
constexpr auto kLookInterval = 250ms;
// What one turn may send to one peer, so that a fast reader of a large file doesn't keep the others waiting.
constexpr size_t kTurnBytes = 1024 * 1024;
// What a file being sent may have waiting in the kernel: on its own the kernel gives a slow reader megabytes.
constexpr int kFileSendBufferBytes = 256 * 1024;

// Where the header block ends, looking only past the first `searched` bytes, which hold no end; npos while it hasn't.
// A blank line of bare line feeds ends it too, so that such a request is answered at once: the library refuses it.
size_t HeadEnd(const std::string& bytes, size_t searched) {
  const size_t from = searched < 3 ? 0 : searched - 3;
  const size_t crlf = bytes.find("\r\n\r\n", from);
  const size_t lf = bytes.find("\n\n", from);
  return std::min(crlf == std::string::npos ? crlf : crlf + 4, lf == std::string::npos ? lf : lf + 2);
}

// Whether the lower-cased head has a header of this name, given as "\nname".
bool HasHeader(std::string_view head, std::string_view name) {
  for (size_t at = head.find(name); at != std::string_view::npos; at = head.find(name, at + 1)) {
    size_t i = at + name.size();
    while (i < head.size() && (head[i] == ' ' || head[i] == '\t')) ++i;
    if (i < head.size() && head[i] == ':') return true;
  }
  return false;
}

// The declared body length, when the lower-cased head declares one plain number; the library judges any other case.
std::optional<size_t> DeclaredLength(std::string_view head) {
  constexpr std::string_view kName = "\ncontent-length:";
  const size_t at = head.find(kName);
  if (at == std::string::npos || head.find(kName, at + 1) != std::string::npos) return std::nullopt;
  size_t length = 0;
  size_t i = at + kName.size();
  while (i < head.size() && head[i] == ' ') ++i;
  const size_t digits = i;
  for (; i < head.size() && std::isdigit(static_cast<unsigned char>(head[i])) && i - digits < 10; ++i) {
    length = length * 10 + static_cast<size_t>(head[i] - '0');
  }
  return i > digits ? std::optional(length) : std::nullopt;
}

bool WouldWait() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; }

// So that closing resets the connection: else the kernel would go on holding, outside every count, what the peer may
// never take.
void DropWhatIsHeld(int socket) {
  const linger abort{.l_onoff = 1, .l_linger = 0};
  ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
}

std::runtime_error CannotWatch(const char* what) {
  return std::runtime_error(fmt::format("can't hold connections: {}: {}", what, std::strerror(errno)));
}

}  // namespace

Doorway::Doorway(size_t maxHeadBytes, size_t maxBodyBytes, Handler arrived, Farewell closed)
    : m_maxHeadBytes(maxHeadBytes),
      m_maxBodyBytes(maxBodyBytes),
      m_arrived(std::move(arrived)),
      m_closed(std::move(closed)),
      m_wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      m_events(epoll_create1(EPOLL_CLOEXEC)) {
  // Without either its thread would spin and serve nobody.
  const auto fail = [this](const char* what) {
    const auto error = CannotWatch(what);
    if (m_events >= 0) ::close(m_events);
    if (m_wake >= 0) ::close(m_wake);
    return error;
  };
  if (m_wake < 0) throw fail("eventfd");
  if (m_events < 0) throw fail("epoll_create1");
  epoll_event wake{EPOLLIN, {.fd = m_wake}};
  if (epoll_ctl(m_events, EPOLL_CTL_ADD, m_wake, &wake) != 0) throw fail("epoll_ctl");
  m_thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

Doorway::~Doorway() {
  Stop();
  ::close(m_events);
  ::close(m_wake);
}

void Doorway::Stop() {
  m_thread.request_stop();
  eventfd_write(m_wake, 1);
  if (m_thread.joinable()) m_thread.join();
  const std::scoped_lock lock(m_mutex);
  m_stopped = true;
  for (const Guest& guest : m_incoming) ::close(guest.socket);
  m_incoming.clear();
  for (const auto& [socket, guest] : m_guests) {
    if (!guest.delivered) DropWhatIsHeld(socket);
    ::close(socket);
  }
  m_guests.clear();
}

void Doorway::Hold(Visitor visitor) {
  {
    const std::scoped_lock lock(m_mutex);
    if (m_stopped) return (void)::close(visitor.socket);
    m_incoming.push_back({.stage = Stage::Arriving,
                          .socket = visitor.socket,
                          .deadline = visitor.deadline,
                          .address = std::move(visitor.address),
                          .bytes = std::move(visitor.bytes)});
  }
  eventfd_write(m_wake, 1);
}

void Doorway::SendOff(socket_t socket, std::string address, Reply reply) {
  {
    const std::scoped_lock lock(m_mutex);
    if (m_stopped) return (void)::close(socket);
    m_incoming.push_back({.stage = Stage::Sending,
                          .socket = socket,
                          .deadline = std::chrono::steady_clock::now() + kStallLimit,
                          .address = std::move(address),
                          .reply = std::move(reply)});
  }
  eventfd_write(m_wake, 1);
}

void Doorway::Run(const std::stop_token& stop) {
  std::array<epoll_event, kMaxEvents> events;
  std::vector<Guest> incoming;
  std::vector<socket_t> expired;
  auto nextCheck = std::chrono::steady_clock::now();
  while (!stop.stop_requested()) {
    const int count = epoll_wait(m_events, events.data(), kMaxEvents, kTickMilliseconds);
    auto now = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
      if (events[i].data.fd == m_wake) {
        eventfd_t wakes = 0;
        eventfd_read(m_wake, &wakes);
      } else if (const auto found = m_guests.find(events[i].data.fd); found != m_guests.end()) {
        Advance(found->second, now);
      }
    }
    {
      const std::scoped_lock lock(m_mutex);
      incoming.swap(m_incoming);
    }
    for (Guest& guest : incoming) Welcome(std::move(guest), now);
    incoming.clear();

    // Deadlines are far apart next to a tick, so a look at every guest once a tick is enough.
    now = std::chrono::steady_clock::now();
    if (now < nextCheck) continue;
    nextCheck = now + std::chrono::milliseconds(kTickMilliseconds);
    for (auto& [socket, guest] : m_guests) {
      if (guest.stage != Stage::Arriving && now >= guest.nextLook) Look(guest, now);
      if (now >= guest.deadline) expired.push_back(socket);
    }
    for (const socket_t socket : expired) Close(m_guests.at(socket));
    expired.clear();
  }
}

void Doorway::Welcome(Guest guest, Deadline now) {
  const socket_t socket = guest.socket;
  ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
  if (guest.reply.file && guest.reply.fileLength > static_cast<size_t>(kFileSendBufferBytes)) {
    ::setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &kFileSendBufferBytes, sizeof kFileSendBufferBytes);
  }
  if (guest.stage == Stage::Sending) guest.bytes = std::move(guest.reply.bytes);
  guest.nextLook = now + kLookInterval;
  Guest& held = m_guests.insert_or_assign(socket, std::move(guest)).first->second;
  Watch(held, EPOLL_CTL_ADD);
  Advance(held, now);
}

void Doorway::Advance(Guest& guest, Deadline now) {
  if (guest.stage == Stage::Arriving && !Receive(guest, now)) return;
  if (guest.stage == Stage::Sending && !Send(guest, now)) return Close(guest);
  if (guest.stage != Stage::Lingering) return;
  std::array<char, kBlockBytes> block;
  // Unread input at close resets the connection, and the peer would lose its reply.
  for (size_t read = 0; read < kTurnBytes; read += block.size()) {
    const ssize_t received = ::recv(guest.socket, block.data(), block.size(), 0);
    if (received < 0 && WouldWait()) return;
    if (received < 0) return Close(guest);
    if (received == 0) {
      Look(guest, now);
      if (guest.delivered) return Close(guest);
      // Its end is closed, not its window: what the kernel still holds goes on as the peer takes it.
      guest.peerClosed = true;
      return Watch(guest, EPOLL_CTL_DEL);
    }
  }
}

// False once the guest has left, to a worker or closed.
bool Doorway::Receive(Guest& guest, Deadline now) {
  std::array<char, kBlockBytes> block;
  for (;;) {
    const ssize_t received = ::recv(guest.socket, block.data(), block.size(), 0);
    if (received < 0 && WouldWait()) return true;
    if (received <= 0) {
      Close(guest);
      return false;
    }
    guest.bytes.append(block.data(), static_cast<size_t>(received));

    // A head trickled in a byte at a time costs its length once, not on every byte.
    if (guest.headEnd == std::string::npos) {
      guest.headEnd = HeadEnd(guest.bytes, guest.searched);
      guest.searched = guest.bytes.size();
      if (guest.headEnd == std::string::npos && guest.bytes.size() <= m_maxHeadBytes) continue;
      if (guest.headEnd != std::string::npos && guest.headEnd <= m_maxHeadBytes) {
        std::string head = guest.bytes.substr(0, guest.headEnd);
        std::ranges::transform(head, head.begin(), [](unsigned char c) { return std::tolower(c); });
        // The game never sends one, and a body of no declared length can't be bounded before it is read.
        if (HasHeader(head, "\ntransfer-encoding")) {
          guest.stage = Stage::Sending;
          guest.bytes = LengthRequiredReply();
          guest.deadline = now + kStallLimit;
          guest.nextLook = now + kLookInterval;
          Watch(guest, EPOLL_CTL_MOD);
          return true;
        }
        guest.declaredLength = DeclaredLength(head);
      }
    }
    const std::optional<size_t> length = guest.headEnd <= m_maxHeadBytes ? guest.declaredLength : std::nullopt;
    if (length && *length <= m_maxBodyBytes && guest.bytes.size() < guest.headEnd + *length) continue;
    // Whole, or too large, which leaves the worker only a refusal to send.
    Watch(guest, EPOLL_CTL_DEL);
    Visitor visitor{guest.socket, guest.deadline, std::move(guest.address), std::move(guest.bytes)};
    m_guests.erase(visitor.socket);
    m_arrived(std::move(visitor));
    return false;
  }
}

bool Doorway::Send(Guest& guest, Deadline now) {
  size_t turn = 0;
  while (guest.sent < guest.bytes.size() && turn < kTurnBytes) {
    const ssize_t sent =
        ::send(guest.socket, guest.bytes.data() + guest.sent, guest.bytes.size() - guest.sent, MSG_NOSIGNAL);
    if (sent < 0) return WouldWait();
    guest.sent += static_cast<size_t>(sent);
    guest.handed += static_cast<size_t>(sent);
    turn += static_cast<size_t>(sent);
    guest.deadline = now + kStallLimit;
  }
  Reply& reply = guest.reply;
  while (guest.sent == guest.bytes.size() && reply.fileLength > 0 && turn < kTurnBytes) {
    auto offset = static_cast<off_t>(reply.fileOffset);
    const ssize_t sent =
        ::sendfile(guest.socket, reply.file->Descriptor(), &offset, std::min(reply.fileLength, kTurnBytes - turn));
    if (sent < 0) return WouldWait();
    if (sent == 0) return false;  // The file has shrunk since its length was given.
    reply.fileOffset += static_cast<size_t>(sent);
    reply.fileLength -= static_cast<size_t>(sent);
    guest.handed += static_cast<size_t>(sent);
    turn += static_cast<size_t>(sent);
    guest.deadline = now + kStallLimit;
  }
  if (guest.sent < guest.bytes.size() || reply.fileLength > 0) return true;

  // All is with the kernel: let go of it, and wait for the peer to take it and close its end, a little while.
  guest.bytes = {};
  guest.reply = {};
  ::shutdown(guest.socket, SHUT_WR);
  guest.stage = Stage::Lingering;
  Watch(guest, EPOLL_CTL_MOD);
  return true;
}

void Doorway::Look(Guest& guest, Deadline now) {
  guest.nextLook = now + kLookInterval;
  int queued = 0;
  if (::ioctl(guest.socket, SIOCOUTQ, &queued) != 0 || queued < 0) return;
  // What the kernel holds is what the peer hasn't acknowledged, and a closing end's mark counts there too.
  const size_t held = std::min(static_cast<size_t>(queued), guest.handed);
  if (guest.handed - held > guest.taken) {
    guest.taken = guest.handed - held;
    guest.deadline = now + kStallLimit;
  }
  if (guest.stage != Stage::Lingering || queued > 0) return;
  guest.delivered = true;
  guest.nextLook = Deadline::max();
  guest.deadline = guest.peerClosed ? now : now + kLingerTimeout;
}

void Doorway::Close(Guest& guest) {
  const socket_t socket = guest.socket;
  const std::string address = std::move(guest.address);
  if (!guest.delivered) DropWhatIsHeld(socket);
  ::close(socket);
  m_guests.erase(socket);
  m_closed(address);
}

void Doorway::Watch(const Guest& guest, int operation) const {
  epoll_event event{guest.stage == Stage::Sending ? EPOLLOUT : EPOLLIN, {.fd = guest.socket}};
  epoll_ctl(m_events, operation, guest.socket, &event);
}

}  // namespace server
