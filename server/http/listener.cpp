#include "server/http/listener.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "server/http/connection.h"
#include "server/http/refusal.h"

namespace server {
namespace {

constexpr size_t kWorkerThreads = 32;
// Kept from the open-file limit for all else: the database's files or sockets, one a worker, the rooms' port, a log.
constexpr size_t kReservedFiles = 256;
// So that a few addresses can't take every place with slow requests. A proxy in front counts as one address.
constexpr size_t kMaxPerAddress = 32;
// Fewer, and a few slow clients would turn every other request away.
constexpr size_t kMinConnections = 2 * kMaxPerAddress;
constexpr auto kRequestTimeout = std::chrono::seconds(5);
constexpr size_t kMaxBodyBytes = 16 * 1024;
constexpr size_t kMaxHeaderBytes = 16 * 1024;

// The library takes the accepted socket straight to process_and_close_socket, which hands it on.
class Inline : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> task) override { task(); }
  void shutdown() override {}
};

// An IPv6 subscriber is given a whole /64, so only that much of an address tells one client from another.
std::string PeerAddress(socket_t socket) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (::getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return {};
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET6) {
    in6_addr bytes = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
    if (!IN6_IS_ADDR_V4MAPPED(&bytes)) std::fill(bytes.s6_addr + 8, bytes.s6_addr + 16, 0);
    return ::inet_ntop(AF_INET6, &bytes, text, sizeof text) ? text : "";
  }
  const in_addr bytes = reinterpret_cast<const sockaddr_in&>(address).sin_addr;
  return ::inet_ntop(AF_INET, &bytes, text, sizeof text) ? text : "";
}

// One header given twice, even alike, lets a proxy and this server read two different requests.
bool HasOneLength(const httplib::Request& request) {
  if (request.get_header_value_count("Content-Length") != 1) return false;
  const std::string length = request.get_header_value("Content-Length");
  return !length.empty() && length.size() <= 19 &&
         std::ranges::all_of(length, [](char c) { return c >= '0' && c <= '9'; });
}

void SetError(httplib::Response& response, int status, std::string_view reason) {
  response.status = status;
  response.set_content(nlohmann::json{{"error", reason}}.dump(), "application/json");
}

// The library's own choice, SO_REUSEPORT, would let a second server share the port unnoticed.
void ReuseAddressOnly(socket_t socket) {
  const int on = 1;
  ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

// Only a plain body of a declared length can be bounded before it is read.
httplib::Server::HandlerResponse CheckBody(const httplib::Request& request, httplib::Response&) {
  if (request.has_header("Content-Length") && !HasOneLength(request)) {
    throw Refusal(Status::BadRequest, "the Content-Length is not one number");
  }
  if (request.method != "GET" && request.method != "HEAD") {
    if (request.has_header("Transfer-Encoding") || !request.has_header("Content-Length")) {
      throw Refusal(Status::LengthRequired, "the body needs a Content-Length");
    }
    if (request.has_header("Content-Encoding")) throw Refusal(Status::UnsupportedEncoding, "the body is encoded");
    if (std::strtoull(request.get_header_value("Content-Length").c_str(), nullptr, 10) > kMaxBodyBytes) {
      throw Refusal(Status::TooLarge, "the body is too large");
    }
  }
  return httplib::Server::HandlerResponse::Unhandled;
}

size_t OpenFileLimit() {
  rlimit files{};
  ::getrlimit(RLIMIT_NOFILE, &files);
  return static_cast<size_t>(std::min<rlim_t>(files.rlim_cur, 1 << 30));
}

// A connection costs its socket, and a second open file while a file is being sent on it; past this many a connection
// is answered 503 at once.
size_t ConnectionsWithin(size_t openFiles) { return openFiles > kReservedFiles ? (openFiles - kReservedFiles) / 2 : 0; }

void ExplainBareError(const httplib::Request&, httplib::Response& response) {
  if (!response.body.empty()) return;
  const bool notFound = response.status == static_cast<int>(Status::NotFound);
  SetError(response, response.status, notFound ? "not found" : "malformed request");
}

// Replies go out whole and as they are: the library doesn't check ranges, and compresses at its slowest setting.
void AskForPlainReply(httplib::Request& request) {
  request.ranges.clear();
  request.headers.erase("Accept-Encoding");
}

// The library offers ranges in its reply to a HEAD, and none is ever served.
void OfferNoRanges(const httplib::Request&, httplib::Response& response) { response.headers.erase("Accept-Ranges"); }

}  // namespace

Listener::Listener(LogSink log) : m_log(std::move(log)), m_workers(kWorkerThreads) {
  new_task_queue = [] { return new Inline; };
  set_socket_options(ReuseAddressOnly);
  set_tcp_nodelay(true);
  set_pre_routing_handler(CheckBody);
  set_error_handler(Handler(ExplainBareError));
  set_post_routing_handler(OfferNoRanges);
  set_exception_handler([this](const httplib::Request&, httplib::Response& response, std::exception_ptr failure) {
    ReportFailure(response, failure);
  });
}

Listener::~Listener() {
  stop();
  if (m_thread.joinable()) m_thread.join();
  // So that nothing is handed to a worker once they stop, and what they still answer is closed.
  if (m_doorway) m_doorway->Stop();
  m_workers.shutdown();
  m_doorway.reset();
}

void Listener::Start(const std::string& address, int port) {
  const size_t openFiles = OpenFileLimit();
  m_maxAdmitted = ConnectionsWithin(openFiles);
  if (m_maxAdmitted < kMinConnections) {
    throw std::runtime_error(fmt::format(
        "an open-file limit of {} leaves room for {} connections, and the server needs {}: raise it to {} or more "
        "(ulimit -n, as root past the hard limit, or LimitNOFILE= under systemd)",
        openFiles, m_maxAdmitted, kMinConnections, kReservedFiles + 2 * kMinConnections));
  }
  m_doorway = std::make_unique<Doorway>(
      kMaxHeaderBytes, kMaxBodyBytes,
      [this](Doorway::Visitor visitor) {
        m_workers.enqueue([this, visitor = std::move(visitor)]() mutable { Serve(std::move(visitor)); });
      },
      [this](const std::string& address) { Release(address); });
  m_port = port == 0 ? bind_to_any_port(address) : (bind_to_port(address, port) ? port : -1);
  if (m_port < 0) throw std::runtime_error(fmt::format("can't listen on {} port {}", address, port));
  ::listen(svr_sock_, SOMAXCONN);  // The library's backlog of five drops bursts.
  m_thread = std::thread([this] { listen_after_bind(); });
  while (!is_running()) std::this_thread::yield();  // Until then, stop() would do nothing.
}

bool Listener::process_and_close_socket(socket_t socket) {
  const auto accepted = std::chrono::steady_clock::now();
  std::string address = PeerAddress(socket);
  {
    const std::lock_guard lock(m_admission);
    size_t& held = m_byAddress[address];
    if (m_admitted >= m_maxAdmitted || held >= kMaxPerAddress) {
      if (held == 0) m_byAddress.erase(address);
      RefuseAndClose(socket, static_cast<int>(Status::Unavailable), "the server is busy");
      return false;
    }
    ++held;
    ++m_admitted;
  }
  m_doorway->Hold({socket, accepted + kRequestTimeout, std::move(address), {}});
  return true;
}

// One request to a connection, so that an idle player never holds a worker thread; the request has arrived whole, and
// the doorway sends the reply, so the worker never waits on the peer either.
void Listener::Serve(Doorway::Visitor visitor) {
  Reply reply;
  {
    Connection connection(visitor.socket, std::move(visitor.bytes));
    const Connection::Head head = connection.FindHead(kMaxHeaderBytes);
    if (head == Connection::Head::TooLarge) {
      const std::string refusal = BareReply(static_cast<int>(Status::HeadersTooLarge), "the headers are too large");
      connection.write(refusal.data(), refusal.size());
    } else if (head == Connection::Head::Complete) {
      bool closed = false;
      try {
        process_request(connection, true, closed, AskForPlainReply);
      } catch (const std::exception&) {
        // The library throws on some malformed headers, before any handler is reached.
      }
    }
    reply = connection.TakeReply();
  }
  m_doorway->SendOff(visitor.socket, std::move(visitor.address), std::move(reply));
}

void Listener::Release(const std::string& address) {
  const std::lock_guard lock(m_admission);
  --m_admitted;
  if (--m_byAddress[address] == 0) m_byAddress.erase(address);
}

void Listener::ReportFailure(httplib::Response& response, std::exception_ptr failure) const {
  try {
    std::rethrow_exception(failure);
  } catch (const Refusal& refusal) {
    SetError(response, static_cast<int>(refusal.HttpStatus()), refusal.what());
  } catch (const std::exception& error) {
    m_log(fmt::format("request failed: {}", error.what()));
    SetError(response, static_cast<int>(Status::InternalError), "internal error");
  }
}

}  // namespace server
