/*
 * Runs the curl client against a real HTTP server in the same process, listening on the loopback
 * address. The fixture's constructor sets up one route for each kind of answer and starts the
 * server on its own thread; two flags tell the tests how the long answers ended. Simple cases go
 * through Run(), which sees one request to its end, while the others hold the client and the
 * transfer themselves to control when the client is polled or the transfer dropped.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/curl_client.h"

namespace platform {
namespace {

using engine::HttpOutcome;
using engine::HttpRequest;

// More than the sockets between the two hold, so the server only gets to its end once the client has read most of it.
constexpr std::size_t kHuge = 24 << 20;

class Curl : public testing::Test {
 protected:
  Curl() {
    // The header's value and the body come back joined, so one comparison covers both.
    m_server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.get_header_value("X-Key") + request.body, "text/plain");
    });
    m_server.Get("/large",
                 [](auto&, auto& response) { response.set_content(std::string(500'000, 'x'), "text/plain"); });
    // Sent in chunks, with no length announced. The provider never reports an end, so the stream
    // stops only when a write fails or the server stops, and then the last callback sets the flag.
    m_server.Get("/endless", [this](auto&, httplib::Response& response) {
      response.set_chunked_content_provider(
          "text/plain", [](auto, auto& sink) { return sink.write("xxxxxxxx", 8); },
          [this](bool) { endlessEnded = true; });
    });
    m_server.Get("/huge", [this](auto&, httplib::Response& response) {
      // The length is announced here. The server asks again until all of it is written, and pieces
      // of at most 1 MiB make that 24 calls.
      response.set_content_provider(
          kHuge, "text/plain",
          [](std::size_t, std::size_t length, httplib::DataSink& sink) {
            const std::string piece(std::min<std::size_t>(length, 1 << 20), 'x');
            return sink.write(piece.data(), piece.size());
          },
          [this](bool whole) { hugeServed = whole; });
    });
    m_server.Get("/moved", [](auto&, auto& response) { response.set_redirect("/large"); });
    m_server.Get("/escape", [](auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
    // The system picks a free port, so test processes running side by side don't collide.
    host = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
    // Binding comes first because the port must be known before the thread starts. The wait below
    // keeps a short test from calling stop() before the server is listening.
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    while (!m_server.is_running()) std::this_thread::yield();
  }

  ~Curl() override {
    // The thread returns from listening only after the stop, so joining first would hang.
    m_server.stop();
    m_thread.join();
  }

  static engine::HttpTransfer::State Run(const HttpRequest& request) {
    CurlClient client;
    const auto transfer = client.Start(request);
    client.Finish(30);
    EXPECT_TRUE(transfer->state.done);
    // Returned as a copy, because the client and the transfer both end with this call.
    return transfer->state;
  }

  // Waits for the server without polling the client, as a frame busy elsewhere would.
  static bool Eventually(const std::atomic<bool>& happened,
                         std::chrono::milliseconds within = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (!happened && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return happened;
  }

  std::string host;
  // Set on the server's threads and read on the test's, hence atomic.
  std::atomic<bool> endlessEnded = false;
  std::atomic<bool> hugeServed = false;

 private:
  httplib::Server m_server;
  std::thread m_thread;
};

TEST_F(Curl, PostsBytesFollowsRedirectsAndHandsOverAnyStatus) {
  // The explicit length keeps the zero byte; without it the string would end after "a".
  const std::string body("a\0b", 3);
  EXPECT_EQ(Run({host + "/echo", HttpRequest::Method::Post, {{"X-Key", "k"}}, body}).response.body, "k" + body);

  const engine::HttpTransfer::State moved = Run({host + "/moved"});
  EXPECT_TRUE(moved.connected && moved.response.IsSuccess());
  EXPECT_EQ(moved.received, 500'000);
  EXPECT_EQ(moved.total, 500'000);

  const engine::HttpResponse missing = Run({host + "/nothing"}).response;
  // A 404 is still a finished exchange: the outcome tells whether an answer came, the status what
  // it was.
  EXPECT_EQ(std::pair(missing.outcome, missing.status), std::pair(HttpOutcome::Finished, 404));
}

TEST_F(Curl, KeepsToTheSizeBoundWithOrWithoutAnAnnouncedLength) {
  // The first path announces 500,000 bytes, far over the bound of 1000. The second announces
  // nothing, so only counting the bytes as they arrive can stop it.
  for (const char* path : {"/large", "/endless"}) {
    EXPECT_EQ(Run({.url = host + path, .maxBytes = 1000}).response.outcome, HttpOutcome::TooLarge) << path;
  }
}

TEST_F(Curl, ReadsNoLocalFileAndSmugglesNoHeader) {
  // The second request starts as plain HTTP and meets the file URL only in the redirect, so a
  // check of the first URL alone wouldn't be enough.
  const HttpRequest requests[] = {
      {"file:///etc/passwd"},
      {host + "/escape"},
      {.url = host + "/large", .headers = {{"X-Key", "k\r\nX-Admin: 1"}}},
      {""},
  };
  for (const HttpRequest& request : requests)
    EXPECT_EQ(Run(request).response.outcome, HttpOutcome::Error) << request.url;
}

TEST_F(Curl, ABodyArrivesWholeWhileNobodyPolls) {
  CurlClient client;
  const auto transfer = client.Start({host + "/huge"});
  // Has to come before Finish(): the flag can then turn true only if the client reads on without
  // being called.
  ASSERT_TRUE(Eventually(hugeServed));
  client.Finish(30);
  EXPECT_TRUE(transfer->state.response.IsSuccess());
  EXPECT_EQ(transfer->state.response.body.size(), kHuge);
}

TEST_F(Curl, AnAbandonedTransferLetsGoOfItsConnectionAndTheOthersGoOn) {
  CurlClient client;
  auto endless = client.Start({host + "/endless"});
  // Polls in short turns, about 30 s at most, until the first bytes prove that the stream is
  // running.
  for (int frame = 0; frame < 3000 && endless->state.received == 0; ++frame) client.Finish(0.01);
  ASSERT_GT(endless->state.received, 0);
  // The client stays alive, so the connection must be closed because of the dropped handle and not
  // by the client's destructor.
  endless.reset();
  // Letting go takes milliseconds; a stream left to run would take over 20 s to reach its size bound.
  EXPECT_TRUE(Eventually(endlessEnded, std::chrono::seconds(2)));

  const auto large = client.Start({host + "/large"});
  client.Finish(30);
  EXPECT_EQ(large->state.response.body.size(), 500'000);
}

}  // namespace
}  // namespace platform
