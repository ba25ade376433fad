#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "platform/curl_client.h"

namespace platform {
namespace {

using engine::HttpOutcome;
using engine::HttpRequest;

class Curl : public testing::Test {
 protected:
  Curl() {
    m_server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.get_header_value("X-Key") + request.body, "text/plain");
    });
    m_server.Get("/large",
                 [](auto&, auto& response) { response.set_content(std::string(500'000, 'x'), "text/plain"); });
    m_server.Get("/endless", [](auto&, httplib::Response& response) {
      response.set_chunked_content_provider("text/plain", [](auto, auto& sink) { return sink.write("xxxxxxxx", 8); });
    });
    m_server.Get("/moved", [](auto&, auto& response) { response.set_redirect("/large"); });
    m_server.Get("/escape", [](auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
    host = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    while (!m_server.is_running()) std::this_thread::yield();
  }

  ~Curl() override {
    m_server.stop();
    m_thread.join();
  }

  static engine::HttpTransfer::State Run(const HttpRequest& request) {
    CurlClient client;
    const auto transfer = client.Start(request);
    client.Finish(30);
    EXPECT_TRUE(transfer->state.done);
    return transfer->state;
  }

  std::string host;

 private:
  httplib::Server m_server;
  std::thread m_thread;
};

TEST_F(Curl, PostsBytesFollowsRedirectsAndHandsOverAnyStatus) {
  const std::string body("a\0b", 3);
  EXPECT_EQ(Run({host + "/echo", HttpRequest::Method::Post, {{"X-Key", "k"}}, body}).response.body, "k" + body);

  const engine::HttpTransfer::State moved = Run({host + "/moved"});
  EXPECT_TRUE(moved.connected && moved.response.IsSuccess());
  EXPECT_EQ(moved.received, 500'000);
  EXPECT_EQ(moved.total, 500'000);

  const engine::HttpResponse missing = Run({host + "/nothing"}).response;
  EXPECT_EQ(std::pair(missing.outcome, missing.status), std::pair(HttpOutcome::Finished, 404));
}

TEST_F(Curl, KeepsToTheSizeBoundWithOrWithoutAnAnnouncedLength) {
  for (const char* path : {"/large", "/endless"}) {
    EXPECT_EQ(Run({.url = host + path, .maxBytes = 1000}).response.outcome, HttpOutcome::TooLarge) << path;
  }
}

TEST_F(Curl, ReadsNoLocalFileAndSmugglesNoHeader) {
  const HttpRequest requests[] = {
      {"file:///etc/passwd"},
      {host + "/escape"},
      {.url = host + "/large", .headers = {{"X-Key", "k\r\nX-Admin: 1"}}},
      {""},
  };
  for (const HttpRequest& request : requests)
    EXPECT_EQ(Run(request).response.outcome, HttpOutcome::Error) << request.url;
}

}  // namespace
}  // namespace platform
