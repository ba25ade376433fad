#include "server/http/connection.h"

#include <arpa/inet.h>
#include <poll.h>

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr auto kRequestTimeout = 5s;
constexpr auto kWriteStallTimeout = 15s;
constexpr auto kLingerTimeout = 1s;
constexpr int kStopCheckMilliseconds = 20;

auto Now() { return std::chrono::steady_clock::now(); }

}  // namespace

Connection::Connection(socket_t socket, size_t maxRequestBytes, const std::atomic<bool>& stopping)
    : m_socket(socket),
      m_bytesAllowed(maxRequestBytes),
      m_stopping(stopping),
      m_requestDeadline(Now() + kRequestTimeout) {}

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (::getpeername(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    port = ntohs(v4.sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    port = ntohs(v6.sin6_port);
  }
  ip = text;
}

Connection::~Connection() {
  // Closing over unread input resets the connection, and the peer would lose the reply that says why.
  ::shutdown(m_socket, SHUT_WR);
  const Deadline deadline = Now() + kLingerTimeout;
  while (Receive(deadline) > 0) {
  }
  ::close(m_socket);
}

bool Connection::is_readable() const { return !m_unread.empty() || WaitFor(POLLIN, m_requestDeadline); }

bool Connection::is_writable() const { return WaitFor(POLLOUT, Now() + kWriteStallTimeout); }

ssize_t Connection::read(char* data, size_t size) {
  if (m_bytesAllowed == 0) return -1;
  if (m_unread.empty()) {
    const ssize_t received = Receive(m_requestDeadline);
    if (received <= 0) return received;
    m_unread = {m_buffer.data(), static_cast<size_t>(received)};
  }
  const size_t count = m_unread.copy(data, std::min(size, m_bytesAllowed));
  m_unread.remove_prefix(count);
  m_bytesAllowed -= count;
  return static_cast<ssize_t>(count);
}

ssize_t Connection::write(const char* data, size_t size) {
  for (size_t done = 0; done < size;) {
    if (!is_writable()) return -1;
    const ssize_t sent = ::send(m_socket, data + done, size - done, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0 && errno != EAGAIN && errno != EINTR) return -1;
    if (sent > 0) done += static_cast<size_t>(sent);
  }
  return static_cast<ssize_t>(size);
}

bool Connection::WaitFor(short event, Deadline deadline) const {
  while (!m_stopping && Now() < deadline) {
    pollfd watched{m_socket, event, 0};
    if (::poll(&watched, 1, kStopCheckMilliseconds) > 0) return true;
  }
  return false;
}

ssize_t Connection::Receive(Deadline deadline) {
  return WaitFor(POLLIN, deadline) ? ::recv(m_socket, m_buffer.data(), m_buffer.size(), MSG_DONTWAIT) : -1;
}

}  // namespace server
