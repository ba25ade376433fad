/*
 * Carries each request from Send() to its callback through a service that is polled every frame.
 * Start() hands the request to the client and lists the call; Poll() moves the client on, lets
 * Advance() judge each call, and passes ended ones to Finish(). The list is what keeps a call
 * alive, while handles only watch it, so leaving the list is what ends a request. Fetch() puts a
 * future on top of the same path.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/app.h"
#include "engine/async/future.h"
#include "engine/device.h"
#include "engine/frame_time.h"

namespace engine {

struct HttpCall {
  Ref<const Object> owner;
  HttpRequest request;
  Http::Done done;
  Http::Progress progress;
  // Null when there was no network to start it on.
  std::unique_ptr<HttpTransfer> transfer;
  // `age` is the time counted since the start, `silence` the time since a byte last moved, and
  // `bytesSeen` the sum of both directions at the last check.
  double age = 0;
  double silence = 0;
  std::int64_t bytesSeen = 0;
  bool aborted = false;
};

namespace {

// A frozen frame must not use up the time of requests that had no chance to move in it.
constexpr double kLongestCountedFrame = 0.5;

HttpResponse Failure(HttpOutcome outcome, std::string error) { return {.outcome = outcome, .error = std::move(error)}; }

// A limit of zero or less never runs out.
bool Exceeds(double seconds, double limit) { return limit > 0 && seconds >= limit; }

// A success counts as 1 even if the length was never known. Otherwise 50 of 200 bytes give 0.25,
// capped at 1 in case more arrive than were announced.
float ShareOf(const HttpTransfer::State& state) {
  if (state.done && state.response.IsSuccess()) return 1;
  return state.total > 0 ? std::min(1.0f, static_cast<float>(state.received) / static_cast<float>(state.total)) : 0;
}

std::optional<HttpResponse> CheckTimeOuts(HttpCall& call, double seconds) {
  const HttpTransfer::State& state = call.transfer->state;
  const std::int64_t bytes = state.sent + state.received;
  // The exchange stores the new count and returns the old one, so bytes sent count as movement
  // too.
  const bool moved = bytes != std::exchange(call.bytesSeen, bytes);
  call.age += seconds;
  // Silence stays at 0 until there is a connection, which leaves that phase to the connect and
  // total limits.
  call.silence = moved || !state.connected ? 0 : call.silence + seconds;

  if (!state.connected && Exceeds(call.age, call.request.connectTimeout)) {
    return Failure(HttpOutcome::ConnectTimedOut, "Timed out while connecting");
  }
  if (Exceeds(call.silence, call.request.stallTimeout)) return Failure(HttpOutcome::Stalled, "The server fell silent");
  if (Exceeds(call.age, call.request.totalTimeout)) return Failure(HttpOutcome::TimedOut, "The request timed out");
  return std::nullopt;
}

// The response, once the call has ended.
std::optional<HttpResponse> Advance(HttpCall& call, double seconds) {
  // Progress comes before the abort check, so an abort from inside the callback takes effect in
  // this same frame.
  if (call.transfer && call.progress && !call.aborted) {
    App::Current().Protect([&] { call.progress(ShareOf(call.transfer->state)); });
  }
  if (call.aborted) return Failure(HttpOutcome::Aborted, "The request was aborted");
  if (!call.transfer) return Failure(HttpOutcome::Error, "No network");
  // Tested before the time-outs, so an answer that arrives in the frame a limit passes still
  // counts. The response is moved out, so the call must be finished now.
  if (call.transfer->state.done) return std::move(call.transfer->state.response);
  return CheckTimeOuts(call, seconds);
}

class HttpCalls : public Service {
 public:
  HttpHandle Start(HttpCall call) {
    // Without a network the call is still listed, and Advance() fails it at a later Poll() rather
    // than inside Send().
    if (GetDevice().IsReachable()) call.transfer = Client().Start(call.request);
    return HttpHandle(m_calls.emplace_back(std::make_shared<HttpCall>(std::move(call))));
  }

  void Poll() override {
    // Calls whose owner is gone are dropped without running `done`.
    std::erase_if(m_calls, [](const auto& call) { return !call->owner; });
    if (m_calls.empty()) return;
    const double seconds = std::min<double>(Time::UnscaledDelta(), kLongestCountedFrame);
    Client().Poll(seconds);

    // Callbacks may start requests, which wait for the next frame.
    for (std::shared_ptr<HttpCall>& call : std::vector(m_calls)) {
      // An earlier callback in this loop may have ended this owner.
      if (!call->owner) continue;
      if (std::optional<HttpResponse> response = Advance(*call, seconds)) Finish(std::move(call), std::move(*response));
    }
  }

  // Downloads go on behind a full-screen ad; only their reports wait.
  void PollWhilePaused() override {
    // Advance() isn't run here, so neither age nor silence grows during a pause.
    if (!m_calls.empty()) Client().Poll(Time::SystemDelta());
  }

  void OnQuit() override { m_calls.clear(); }

 private:
  static HttpClient& Client() { return *App::Current().GetPorts().http; }

  void Finish(std::shared_ptr<HttpCall> call, HttpResponse response) {
    // The owner is checked again because the progress callback may have ended it. `done` is taken
    // out first, then the call is unlisted and released, so the handle normally reads as not
    // running by the time `done` runs.
    const Http::Done done = call->owner ? std::move(call->done) : nullptr;
    std::erase(m_calls, call);
    call.reset();
    if (done) App::Current().Protect([&] { done(std::move(response)); });
  }

  std::vector<std::shared_ptr<HttpCall>> m_calls;
};

}  // namespace

// Only sets a flag, which Advance() turns into a response; once the call has ended this does
// nothing.
void HttpHandle::Abort() const {
  if (const std::shared_ptr<HttpCall> call = m_call.lock()) call->aborted = true;
}

HttpHandle Http::Send(const Object& owner, HttpRequest request, Done done, Progress progress) {
  return App::Current().Get<HttpCalls>().Start({owner, std::move(request), std::move(done), std::move(progress)});
}

HttpHandle Http::Get(const Object& owner, std::string url, Done done, Progress progress) {
  return Send(owner, {.url = std::move(url)}, std::move(done), std::move(progress));
}

Task<HttpResponse> Http::Fetch(HttpRequest request) {
  // The owner lives in the coroutine's frame: it lasts while the answer is awaited, and destroying
  // the frame makes the next Poll() drop the call.
  const Object owner;
  Future<HttpResponse> answer;
  Send(owner, std::move(request), [answer](HttpResponse response) { answer.SetResult(std::move(response)); });
  co_return co_await answer;
}

}  // namespace engine
