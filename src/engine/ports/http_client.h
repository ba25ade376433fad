#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// What a download may bring unless its request says otherwise.
inline constexpr std::int64_t kMaxDownloadBytes = 32 << 20;

struct HttpRequest {
  enum class Method { Get, Post };

  std::string url;
  Method method = Method::Get;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // Seconds to get a connection, to go without a byte, and for the whole request. Zero is no limit.
  double connectTimeout = 10;
  double stallTimeout = 20;
  double totalTimeout = 0;
  std::int64_t maxBytes = kMaxDownloadBytes;
};

enum class HttpOutcome {
  Finished,  // the server answered, with any status
  Error,     // no network, no such host, a refused or broken connection
  ConnectTimedOut,
  Stalled,
  TimedOut,
  TooLarge,
  Aborted,
};

struct HttpResponse {
  HttpOutcome outcome = HttpOutcome::Error;
  int status = 0;
  std::string body;
  // Why the outcome is not Finished, for the log. It never holds the URL's path or query.
  std::string error;

  bool IsSuccess() const { return outcome == HttpOutcome::Finished && status / 100 == 2; }
};

// A request under way. Destroying it abandons the request.
class HttpTransfer {
 public:
  struct State {
    bool connected = false;
    bool done = false;
    std::int64_t sent = 0;
    std::int64_t received = 0;
    // Zero while unknown.
    std::int64_t total = 0;
    // Set once done.
    HttpResponse response;
  };

  virtual ~HttpTransfer() = default;

  State state;
};

// Moves bytes and never waits. It keeps to a request's size bound; the engine watches the time-outs.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  virtual std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) = 0;
  // Called each frame with the time that passed; brings the state of every transfer up to date.
  virtual void Poll(double seconds) = 0;
};

}  // namespace engine
