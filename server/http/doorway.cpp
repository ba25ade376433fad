#include "server/http/doorway.h"

#include <poll.h>
#include <sys/eventfd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>

namespace server {
namespace {

constexpr int kStopCheckMilliseconds = 20;
constexpr size_t kBlockBytes = 4096;

// Where the header block ends, bare line feeds allowed; npos while it hasn't.
size_t HeadEnd(const std::string& bytes) {
  const size_t crlf = bytes.find("\r\n\r\n");
  const size_t lf = bytes.find("\n\n");
  return std::min(crlf == std::string::npos ? crlf : crlf + 4, lf == std::string::npos ? lf : lf + 2);
}

// The declared body length, when the head declares one plain number; the library judges any other case.
std::optional<size_t> DeclaredLength(std::string_view head) {
  constexpr std::string_view kName = "\ncontent-length:";
  std::string lower(head);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const size_t at = lower.find(kName);
  if (at == std::string::npos || lower.find(kName, at + 1) != std::string::npos) return std::nullopt;
  size_t length = 0;
  size_t i = at + kName.size();
  while (i < lower.size() && lower[i] == ' ') ++i;
  const size_t digits = i;
  for (; i < lower.size() && std::isdigit(static_cast<unsigned char>(lower[i])) && i - digits < 10; ++i) {
    length = length * 10 + static_cast<size_t>(lower[i] - '0');
  }
  return i > digits ? std::optional(length) : std::nullopt;
}

}  // namespace

Doorway::Doorway(size_t maxHeadBytes, size_t maxBodyBytes, Handler handler)
    : m_maxHeadBytes(maxHeadBytes),
      m_maxBodyBytes(maxBodyBytes),
      m_handler(std::move(handler)),
      m_wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      m_thread([this](const std::stop_token& stop) { Run(stop); }) {}

Doorway::~Doorway() {
  m_thread.request_stop();
  eventfd_write(m_wake, 1);
  m_thread.join();
  for (const Visitor& visitor : m_incoming) ::close(visitor.socket);
  ::close(m_wake);
}

void Doorway::Hold(Visitor visitor) {
  {
    const std::scoped_lock lock(m_mutex);
    m_incoming.push_back(std::move(visitor));
  }
  eventfd_write(m_wake, 1);
}

void Doorway::Run(const std::stop_token& stop) {
  std::vector<Visitor> waiting;
  std::vector<pollfd> watched;
  while (!stop.stop_requested()) {
    {
      const std::scoped_lock lock(m_mutex);
      std::ranges::move(m_incoming, std::back_inserter(waiting));
      m_incoming.clear();
    }
    watched.assign(1, {m_wake, POLLIN, 0});
    for (const Visitor& visitor : waiting) watched.push_back({visitor.socket, POLLIN, 0});
    ::poll(watched.data(), watched.size(), kStopCheckMilliseconds);
    eventfd_t wakes = 0;
    eventfd_read(m_wake, &wakes);

    const auto now = std::chrono::steady_clock::now();
    std::vector<Visitor> staying;
    for (size_t i = 0; i < waiting.size(); ++i) {
      Visitor& visitor = waiting[i];
      bool arrived = false;
      const bool leaves = (watched[i + 1].revents != 0 && Read(visitor, arrived)) || now >= visitor.deadline;
      if (!leaves) {
        staying.push_back(std::move(visitor));
        continue;
      }
      if (!arrived) ::close(visitor.socket);
      m_handler(std::move(visitor), arrived);
    }
    waiting = std::move(staying);
  }
  for (const Visitor& visitor : waiting) ::close(visitor.socket);
}

bool Doorway::Read(Visitor& visitor, bool& arrived) const {
  std::array<char, kBlockBytes> block;
  const ssize_t received = ::recv(visitor.socket, block.data(), block.size(), MSG_DONTWAIT);
  if (received < 0 && (errno == EAGAIN || errno == EINTR)) return false;
  if (received <= 0) return true;
  visitor.bytes.append(block.data(), static_cast<size_t>(received));
  arrived = HasArrived(visitor.bytes);
  return arrived;
}

// Once too much has come, the worker has only a refusal to send.
bool Doorway::HasArrived(const std::string& bytes) const {
  const size_t headEnd = HeadEnd(bytes);
  if (headEnd == std::string::npos) return bytes.size() > m_maxHeadBytes;
  if (headEnd > m_maxHeadBytes) return true;
  const auto length = DeclaredLength(std::string_view(bytes).substr(0, headEnd));
  return !length || *length > m_maxBodyBytes || bytes.size() >= headEnd + *length;
}

}  // namespace server
