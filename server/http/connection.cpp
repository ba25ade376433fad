#include "server/http/connection.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>

#include <array>
#include <nlohmann/json.hpp>

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr auto kWriteStallTimeout = 15s;
constexpr auto kLingerTimeout = 1s;
constexpr int kStopCheckMilliseconds = 20;
constexpr size_t kBlockBytes = 4096;

auto Now() { return std::chrono::steady_clock::now(); }

const char* StatusText(int status) {
  switch (status) {
    case 431:
      return "Request Header Fields Too Large";
    case 503:
      return "Service Unavailable";
    default:
      return "Error";
  }
}

// Unread input at close resets the connection, and the peer would lose the reply that says why.
void DrainWithoutWaiting(socket_t socket) {
  std::array<char, kBlockBytes> block;
  while (::recv(socket, block.data(), block.size(), MSG_DONTWAIT) > 0) {
  }
}

}  // namespace

std::string BareReply(int status, std::string_view reason) {
  const std::string body = nlohmann::json{{"error", reason}}.dump();
  return fmt::format(
      "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
      StatusText(status), body.size(), body);
}

void RefuseAndClose(socket_t socket, int status, std::string_view reason) {
  const std::string reply = BareReply(status, reason);
  ::send(socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  ::shutdown(socket, SHUT_WR);
  DrainWithoutWaiting(socket);
  ::close(socket);
}

Connection::Connection(socket_t socket, Deadline requestDeadline, size_t maxRequestBytes,
                       const std::atomic<bool>& stopping, std::string arrived)
    : m_socket(socket),
      m_bytesAllowed(maxRequestBytes),
      m_stopping(stopping),
      m_requestDeadline(requestDeadline),
      m_pending(std::move(arrived)) {}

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
  ::shutdown(m_socket, SHUT_WR);
  const Deadline deadline = Now() + kLingerTimeout;
  m_pending.clear();
  while (Receive(deadline) > 0) m_pending.clear();
  ::close(m_socket);
}

Connection::Head Connection::AwaitHead(size_t maxBytes) {
  for (size_t searched = 0;;) {
    // Bare line feeds end lines as well.
    const size_t from = searched < 3 ? 0 : searched - 3;
    const size_t crlf = m_pending.find("\r\n\r\n", from);
    const size_t lf = m_pending.find("\n\n", from);
    const size_t end = std::min(crlf == std::string::npos ? crlf : crlf + 4, lf == std::string::npos ? lf : lf + 2);
    if (end != std::string::npos) return end > maxBytes ? Head::TooLarge : Head::Complete;
    if (m_pending.size() > maxBytes) return Head::TooLarge;
    searched = m_pending.size();
    if (Receive(m_requestDeadline) <= 0) return Head::Cut;
  }
}

bool Connection::is_readable() const { return m_pendingRead < m_pending.size() || WaitFor(POLLIN, m_requestDeadline); }

bool Connection::is_writable() const { return WaitFor(POLLOUT, Now() + kWriteStallTimeout); }

ssize_t Connection::read(char* data, size_t size) {
  if (m_bytesAllowed == 0) return -1;
  if (m_pendingRead == m_pending.size()) {
    m_pending.clear();
    m_pendingRead = 0;
    const ssize_t received = Receive(m_requestDeadline);
    if (received <= 0) return received;
  }
  const size_t count = m_pending.copy(data, std::min(size, m_bytesAllowed), m_pendingRead);
  m_pendingRead += count;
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
  if (!WaitFor(POLLIN, deadline)) return -1;
  std::array<char, kBlockBytes> block;
  const ssize_t received = ::recv(m_socket, block.data(), block.size(), MSG_DONTWAIT);
  if (received > 0) m_pending.append(block.data(), static_cast<size_t>(received));
  return received;
}

}  // namespace server
