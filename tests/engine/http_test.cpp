/*
 * Sends requests to a fake server and checks which outcome reaches the callback, and when. The
 * fixture's Send ties a request to a replaceable owner and collects outcomes in a list, so a
 * missing or repeated callback shows up as well. Time passes only through the phone, which makes
 * the limits exact to a frame.
 */
#include "engine/net/http.h"

#include "support/blank_phone.h"
#include "support/fake_device.h"
#include "support/fake_http.h"

namespace engine {
namespace {

using Answer = test::FakeHttp::Answer;
using Kind = Answer::Kind;

constexpr char kUrl[] = "http://host/file";

class Requests : public test::BlankPhone {
 protected:
  HttpHandle Send(HttpRequest request, Http::Progress progress = {}) {
    return Http::Send(
        *owner, std::move(request), [this](const HttpResponse& response) { outcomes.push_back(response.outcome); },
        std::move(progress));
  }

  static Answer SlowDownload() { return {.body = std::string(1000, 'x'), .seconds = 5}; }

  // Held by pointer so that a test can destroy the owner while a request is running.
  std::unique_ptr<Object> owner = std::make_unique<Object>();
  std::vector<HttpOutcome> outcomes;
};

TEST_F(Requests, EachTimeOutEndsItsOwnKindOfWait) {
  const struct {
    Answer answer;
    double seconds;
    HttpOutcome outcome;
  } cases[] = {
      {{Kind::NeverConnect}, 1, HttpOutcome::ConnectTimedOut},
      {{Kind::Stall}, 2, HttpOutcome::Stalled},
      {SlowDownload(), 3, HttpOutcome::TimedOut},
  };
  // All three limits are set each time, so the kind of answer decides which one strikes. The slow
  // download keeps delivering, which rules out a stall, and would need 5 s against the total of 3.
  for (const auto& each : cases) {
    outcomes.clear();
    phone.Http().On(kUrl, each.answer);
    Send({.url = kUrl, .connectTimeout = 1, .stallTimeout = 2, .totalTimeout = 3});
    phone.Wait(each.seconds - 0.1);
    EXPECT_TRUE(outcomes.empty()) << each.seconds;
    phone.Wait(0.2);
    EXPECT_EQ(outcomes, std::vector{each.outcome});
  }
}

TEST_F(Requests, NeitherAPauseNorAFrozenFrameUsesUpTheTime) {
  phone.Http().On(kUrl, Answer{Kind::Stall});
  const HttpHandle handle = Send({.url = kUrl, .totalTimeout = 2});
  phone.Pause();
  phone.Wait(10);
  phone.Resume();
  // A single frame of 10 s, five times the limit, must not count in full against the request.
  phone.Step(10);
  EXPECT_TRUE(handle.IsRunning());
}

TEST_F(Requests, AbortingFromTheProgressReportEndsItOnce) {
  phone.Http().On(kUrl, SlowDownload());
  // Declared before Send because the progress callback refers to it, and filled long before half
  // the download is reached at about 2.5 s.
  HttpHandle handle;
  float last = 0;
  handle = Send({.url = kUrl}, [&](float share) {
    last = share;
    if (share >= 0.5f) handle.Abort();
  });
  // Longer than the full 5 s download, so progress or a second outcome after the abort would be
  // seen.
  phone.Wait(6);
  EXPECT_NEAR(last, 0.5, 0.01);
  EXPECT_EQ(outcomes, std::vector{HttpOutcome::Aborted});
}

TEST_F(Requests, ARequestGoesWithItsOwner) {
  phone.Http().On(kUrl, SlowDownload());
  const HttpHandle handle = Send({.url = kUrl});
  owner.reset();
  phone.Wait(6);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(outcomes.empty());
}

TEST_F(Requests, OfflineNothingIsSentAndTheErrorComesInTheNextFrame) {
  phone.Device().reachable = false;
  Send({.url = kUrl});
  // The callback may not run inside Send, where the caller is not yet prepared for it.
  EXPECT_TRUE(outcomes.empty());
  phone.Step();
  EXPECT_EQ(outcomes, std::vector{HttpOutcome::Error});
  EXPECT_EQ(phone.Http().CountRequests(kUrl), 0);
}

}  // namespace
}  // namespace engine
