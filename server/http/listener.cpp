#include "server/http/listener.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "server/http/connection.h"
#include "server/http/refusal.h"

namespace server {
namespace {

constexpr size_t kWorkerThreads = 32;
constexpr size_t kMaxBodyBytes = 16 * 1024;
constexpr size_t kMaxHeaderBytes = 16 * 1024;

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

}  // namespace

Listener::Listener(LogSink log) : m_log(std::move(log)) {
  new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
  set_socket_options(ReuseAddressOnly);
  set_tcp_nodelay(true);
  set_pre_routing_handler(CheckBody);
  set_error_handler(Handler(ExplainBareError));
  set_exception_handler([this](const httplib::Request&, httplib::Response& response, std::exception_ptr failure) {
    ReportFailure(response, failure);
  });
}

Listener::~Listener() {
  m_stopping = true;
  stop();
  if (m_thread.joinable()) m_thread.join();
}

void Listener::Start(const std::string& address, int port) {
  m_port = port == 0 ? bind_to_any_port(address) : (bind_to_port(address, port) ? port : -1);
  if (m_port < 0) throw std::runtime_error(fmt::format("can't listen on {} port {}", address, port));
  ::listen(svr_sock_, SOMAXCONN);  // The library's backlog of five drops bursts.
  m_thread = std::thread([this] { listen_after_bind(); });
  while (!is_running()) std::this_thread::yield();  // Until then, stop() would do nothing.
}

// One request to a connection, so that an idle player never holds a worker thread.
bool Listener::process_and_close_socket(socket_t socket) {
  Connection connection(socket, kMaxHeaderBytes + kMaxBodyBytes, m_stopping);
  bool closed = false;
  try {
    return process_request(connection, true, closed, AskForPlainReply);
  } catch (const std::exception&) {
    return false;  // The library throws on some malformed headers, before any handler is reached.
  }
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
