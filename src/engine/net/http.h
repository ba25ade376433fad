#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/ports/http_client.h"
#include "engine/scene/ref.h"

namespace engine {

struct HttpCall;

class HttpHandle {
 public:
  HttpHandle() = default;
  explicit HttpHandle(std::weak_ptr<HttpCall> call) : m_call(std::move(call)) {}

  bool IsRunning() const { return !m_call.expired(); }
  // Ends the request as Aborted, by the next frame. It may be called from the progress callback.
  void Abort() const;

 private:
  std::weak_ptr<HttpCall> m_call;
};

// Requests over HTTP and HTTPS. They are answered at the start of a later frame, never inside the call. Time spent
// paused doesn't count towards a time-out, and without reachability every request ends as an Error.
class Http {
 public:
  // The response is the callback's own, so that a large body can be moved on rather than copied.
  using Done = std::function<void(HttpResponse response)>;
  // Called in every frame of the request with the share of the body received; 0 while the length is unknown.
  using Progress = std::function<void(float share)>;

  // `done` runs exactly once, unless the owner goes first, which abandons the request.
  static HttpHandle Send(const Object& owner, HttpRequest request, Done done, Progress progress = {});
  static HttpHandle Get(const Object& owner, std::string url, Done done, Progress progress = {});

  // For co_await; give the request a name first. Stopping the task abandons the request.
  static Task<HttpResponse> Fetch(HttpRequest request);
};

}  // namespace engine
