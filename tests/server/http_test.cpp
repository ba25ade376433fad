#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include "support/test_server.h"

namespace {

using test::TestServer;
using testing::StartsWith;

// A socket of the test's own, for requests that no HTTP client would send.
class RawConnection {
 public:
  explicit RawConnection(int port) : m_socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  ~RawConnection() { ::close(m_socket); }

  std::string Exchange(const std::string& request) {
    ::send(m_socket, request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply;
    char block[4096];
    for (ssize_t count; (count = ::recv(m_socket, block, sizeof block, 0)) > 0;) reply.append(block, count);
    return reply;
  }

 private:
  int m_socket;
};

TEST(Storage, ServesWholeFilesWithTheirLength) {
  TestServer server;
  std::string song(300'000, '\0');
  for (size_t i = 0; i < song.size(); ++i) song[i] = static_cast<char>(i % 251);
  server.Put("Music/Für Elise.ogg", song);
  server.Put("empty.txt", "");

  httplib::Client client(server.Url());
  const auto reply = client.Get("/storage/Music/F%C3%BCr%20Elise.ogg?t=1");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->get_header_value("Content-Length"), "300000");
  EXPECT_TRUE(reply->body == song);
  EXPECT_EQ(client.Get("/storage/empty.txt")->status, 200);
}

TEST(Storage, ServesNothingOutsideItsFolder) {
  TestServer server;
  server.Put("Music/a.json", "{}");
  server.Put("../storage-private/key", "private");
  const auto outside = server.Options().storageDir.parent_path() / "storage-private/key";
  std::filesystem::create_symlink(outside, server.Options().storageDir / "link");

  for (const std::string& name :
       std::vector<std::string>{"../storage-private/key", "Music/%2e%2e/%2e%2e/storage-private/key", outside, "link",
                                "Music", "", "Music/a.json%00.ogg", "missing"}) {
    EXPECT_THAT(RawConnection(server.Port()).Exchange("GET /storage/" + name + " HTTP/1.1\r\n\r\n"),
                StartsWith("HTTP/1.1 404"))
        << name;
  }
}

TEST(Http, BadRequestsAreRefusedAndTheServerGoesOn) {
  TestServer server;
  server.Put("a.txt", "hello");
  const std::string post = "POST /v1/login/device HTTP/1.1\r\n";
  std::string endlessHeaders = "GET /storage/a.txt HTTP/1.1\r\n";
  for (int i = 0; i < 5000; ++i) endlessHeaders += "X-Filler: 1234\r\n";
  const std::pair<std::string, std::string> cases[] = {
      {"\x01\xff nonsense\r\n\r\n", "400"},
      {"GET /" + std::string(9000, 'a') + " HTTP/1.1\r\n\r\n", "414"},
      {endlessHeaders + "\r\n", "400"},
      {post + "Content-Length: 100000\r\n\r\n" + std::string(100'000, 'x'), "413"},
      {post + "Content-Length: -1\r\n\r\n", "413"},
      {post + "Transfer-Encoding: chunked\r\n\r\n1\r\nx\r\n0\r\n\r\n", "411"},
      {post + "Content-Encoding: gzip\r\nContent-Length: 1\r\n\r\nx", "415"},
      {"GET /storage/a.txt HTTP/1.1\r\nRange: bytes=99999999999999999999-\r\n\r\n", "416"},
      {"GET /storage/a.txt HTTP/1.1\r\nRange: bytes=900-999\r\n\r\n", "200"},
  };
  for (const auto& [request, status] : cases) {
    EXPECT_THAT(RawConnection(server.Port()).Exchange(request), StartsWith("HTTP/1.1 " + status))
        << request.substr(0, 80);
  }
  EXPECT_EQ(httplib::Client(server.Url()).Get("/storage/a.txt")->body, "hello");
}

TEST(Http, APortInUseIsReportedAndASilentPeerDoesNotDelayStopping) {
  TestServer server;
  EXPECT_THROW(server::Server{server.Options()}, std::runtime_error);

  const RawConnection silent(server.Port());
  ASSERT_TRUE(httplib::Client(server.Url()).Get("/"));
  const auto before = std::chrono::steady_clock::now();
  server.Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(3));
}

}  // namespace
