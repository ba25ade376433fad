/*
 * Lets the HTTP library answer a request from memory, and builds the few replies that are given
 * without it. The library takes the gathered bytes through `read` and leaves its answer in
 * `m_reply` through `write`; `FollowWith` can add part of a file at the end. A `Connection` uses
 * its socket only to look up the peer's address, whereas `RefuseAndClose` sends on the socket it
 * is given and closes it.
 */
#include "server/http/connection.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace server {
namespace {

constexpr size_t kBlockBytes = 4096;

// One pointer for each thread, set by the constructor and cleared by the destructor. A
// `Connection` therefore has to be destroyed on the thread that made it, and a thread can have
// only one at a time.
thread_local Connection* t_answering = nullptr;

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
  // Dumping through the JSON library escapes quotes in the reason, but throws if the reason isn't
  // valid UTF-8.
  const std::string body = nlohmann::json{{"error", reason}}.dump();
  return fmt::format(
      "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
      StatusText(status), body.size(), body);
}

void RefuseAndClose(socket_t socket, int status, std::string_view reason) {
  const std::string reply = BareReply(status, reason);
  // A peer that has already gone gives an error here instead of a SIGPIPE. An error, -1, and a
  // partial send both fail the comparison below.
  const ssize_t sent = ::send(socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  if (sent != static_cast<ssize_t>(reply.size())) {
    // Never to be finished, so it is dropped, not left with the kernel.
    const linger abort{.l_onoff = 1, .l_linger = 0};
    ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
  }
  ::shutdown(socket, SHUT_WR);
  DrainWithoutWaiting(socket);
  ::close(socket);
}

std::string LengthRequiredReply() {
  const std::string body = nlohmann::json{{"error", "the body needs a Content-Length"}}.dump();
  return fmt::format(
      "HTTP/1.1 411 Length Required\r\nConnection: close\r\nContent-Length: {}\r\nContent-Type: "
      "application/json\r\n\r\n{}",
      body.size(), body);
}

Connection::Connection(socket_t socket, std::string arrived) : m_socket(socket), m_arrived(std::move(arrived)) {
  t_answering = this;
}

Connection::~Connection() { t_answering = nullptr; }

Connection* Connection::Answering() { return t_answering; }

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  // On failure `ip` and `port` keep what the caller put in them.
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

Connection::Head Connection::FindHead(size_t maxBytes) const {
  // As the doorway finds it: a blank line of bare line feeds ends it too, and the library then refuses the request.
  const size_t crlf = m_arrived.find("\r\n\r\n");
  const size_t lf = m_arrived.find("\n\n");
  // Since npos is the largest size_t, the minimum picks whichever end was found first. Adding 4 to
  // npos would wrap round to 3, hence the checks. For "GET / HTTP/1.1\r\n\r\n" the blank line is
  // found at 14 and the head ends at 18.
  const size_t end = std::min(crlf == std::string::npos ? crlf : crlf + 4, lf == std::string::npos ? lf : lf + 2);
  if (end != std::string::npos) return end > maxBytes ? Head::TooLarge : Head::Complete;
  // With no end in sight, more than `maxBytes` is already too much, as the end could only come
  // later.
  return m_arrived.size() > maxBytes ? Head::TooLarge : Head::Cut;
}

// Call this after the headers are written: once a file is set, `write` fails.
void Connection::FollowWith(std::shared_ptr<const OpenFile> file, size_t offset, size_t length) {
  m_reply.file = std::move(file);
  m_reply.fileOffset = offset;
  m_reply.fileLength = length;
}

// Nothing comes past what the doorway gathered, which is the whole request.
ssize_t Connection::read(char* data, size_t size) {
  // `m_read` never passes the end of `m_arrived`, where `copy` would throw. At the end it copies
  // nothing, and the 0 returned tells the library that the input is over.
  const size_t count = m_arrived.copy(data, size, m_read);
  m_read += count;
  return static_cast<ssize_t>(count);
}

ssize_t Connection::write(const char* data, size_t size) {
  // Bytes added now would be sent ahead of the file, not after it, since a reply's bytes come
  // first.
  if (m_reply.file) return -1;
  m_reply.bytes.append(data, size);
  return static_cast<ssize_t>(size);
}

}  // namespace server
