#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <poll.h>
#include <sys/resource.h>

#include <chrono>
#include <deque>
#include <future>

#include "engine/ports/http_client.h"
#include "server/http/doorway.h"
#include "support/test_server.h"

namespace {

using namespace std::chrono_literals;
using test::TestServer;
using testing::StartsWith;
using Clock = std::chrono::steady_clock;

// A socket of the test's own, for requests that no HTTP client would send, from any address of the loopback range.
class RawConnection {
 public:
  // A `receiveBuffer` keeps the kernel from taking in much on the reader's behalf.
  explicit RawConnection(int port, const char* from = "127.0.0.1", int receiveBuffer = 0)
      : m_socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    if (receiveBuffer > 0) ::setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in source{AF_INET, 0, {}};
    ::inet_pton(AF_INET, from, &source.sin_addr);
    EXPECT_EQ(::bind(m_socket, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
    const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  RawConnection(RawConnection&& other) noexcept : m_socket(std::exchange(other.m_socket, -1)) {}
  ~RawConnection() {
    if (m_socket >= 0) ::close(m_socket);
  }

  void Send(const std::string& bytes) { ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  std::string Exchange(const std::string& request) {
    Send(request);
    return ReplyWithin(10s);
  }

  // What arrives until the server closes, or nothing when it says nothing in that time.
  std::string ReplyWithin(std::chrono::milliseconds wait) {
    std::string reply;
    pollfd watched{m_socket, POLLIN, 0};
    char block[4096];
    while (::poll(&watched, 1, static_cast<int>(wait.count())) > 0) {
      const ssize_t count = ::recv(m_socket, block, sizeof block, 0);
      if (count <= 0) break;
      reply.append(block, count);
    }
    return reply;
  }

  // Takes at most `most` bytes of what has arrived, without waiting; false once the server has closed, with errno 0, or
  // reset.
  bool Take(std::string& into, size_t most) {
    char block[4096];
    while (most > 0) {
      const ssize_t count = ::recv(m_socket, block, std::min(most, sizeof block), MSG_DONTWAIT);
      if (count < 0) return errno == EAGAIN;
      if (count == 0) {
        errno = 0;
        return false;
      }
      into.append(block, count);
      most -= static_cast<size_t>(count);
    }
    return true;
  }

  bool IsClosed() {
    char byte;
    const ssize_t count = ::recv(m_socket, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
    return count == 0 || (count < 0 && errno != EAGAIN);
  }

 private:
  int m_socket;
};

constexpr const char* kUnfinished = "GET /storage/a.txt HTTP/1.1\r\nHost: x\r\n";
constexpr const char* kBodyUnfinished = "POST /v1/login/device HTTP/1.1\r\nContent-Length: 50\r\n\r\n{";

Clock::duration TimeToFetch(const TestServer& server, int* status = nullptr) {
  const auto start = Clock::now();
  const auto reply = httplib::Client(server.Url()).Get("/storage/a.txt");
  if (status) *status = reply ? reply->status : 0;
  return Clock::now() - start;
}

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

TEST(Storage, OffersNoRangesAndGivesTheWholeFileForOne) {
  TestServer server;
  server.Put("a.txt", "hello");
  const std::string head =
      "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 5\r\nContent-Type: text/plain\r\n\r\n";
  EXPECT_EQ(RawConnection(server.Port()).Exchange("HEAD /storage/a.txt HTTP/1.1\r\n\r\n"), head);
  EXPECT_EQ(RawConnection(server.Port()).Exchange("GET /storage/a.txt HTTP/1.1\r\nRange: bytes=1-2\r\n\r\n"),
            head + "hello");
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
  std::string wideHeaders = "GET /storage/a.txt HTTP/1.1\r\n";
  for (int i = 0; i < 40; ++i) wideHeaders += "X-Filler: " + std::string(1000, 'x') + "\r\n";
  const std::pair<std::string, std::string> cases[] = {
      {"\x01\xff nonsense\r\n\r\n", "400"},
      {"GET /" + std::string(9000, 'a') + " HTTP/1.1\r\n\r\n", "414"},
      {endlessHeaders + "\r\n", "431"},
      {wideHeaders + "\r\n", "431"},
      {post + "Content-Length: 100000\r\n\r\n" + std::string(100'000, 'x'), "413"},
      {post + "Content-Length: -1\r\n\r\n", "400"},
      {post + "Content-Length: 2\r\nContent-Length: 40\r\n\r\n{}", "400"},
      {post + "Content-Length: 2\r\nContent-Length: 2\r\n\r\n{}", "400"},
      {post + "Content-Length: 2, 2\r\n\r\n{}", "400"},
      {"GET /storage/a.txt HTTP/1.1\r\nContent-Length: 0\r\nContent-Length: 9\r\n\r\n", "400"},
      {post + "Transfer-Encoding: chunked\r\n\r\n1\r\nx\r\n0\r\n\r\n", "411"},
      {"GET /storage/a.txt HTTP/1.1\r\ntransfer-encoding : chunked\r\n\r\n0\r\n\r\n", "411"},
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

// Some from each of `addresses` loopback addresses, half of them short of their headers and half of their body,
// counting those turned away at once.
int OpenSlowly(const TestServer& server, std::deque<RawConnection>& slow, int addresses, int each, int firstAddress) {
  const size_t first = slow.size();
  for (int address = firstAddress; address < firstAddress + addresses; ++address) {
    const std::string from = fmt::format("127.0.{}.{}", address / 250, address % 250 + 2);
    for (int i = 0; i < each; ++i)
      slow.emplace_back(server.Port(), from.c_str()).Send(i % 2 ? kBodyUnfinished : kUnfinished);
  }
  // A refusal comes at once; a wait this long leaves no doubt.
  std::this_thread::sleep_for(300ms);
  return static_cast<int>(
      std::count_if(slow.begin() + static_cast<std::ptrdiff_t>(first), slow.end(),
                    [](RawConnection& connection) { return connection.ReplyWithin(0ms).starts_with("HTTP/1.1 503"); }));
}

TEST(Http, SlowClientsHoldNoWorkerAndAreCutOffWhole) {
  TestServer server;
  server.Put("a.txt", "hello");
  std::deque<RawConnection> slow;
  EXPECT_EQ(OpenSlowly(server, slow, 10, 30, 0), 0);
  EXPECT_EQ(OpenSlowly(server, slow, 1, 40, 10), 40 - 32);

  int status = 0;
  EXPECT_LT(TimeToFetch(server, &status), 1s);
  EXPECT_EQ(status, 200);

  // A byte at a time still runs out the request's time, counted from its acceptance.
  RawConnection& trickle = slow.front();
  const auto start = Clock::now();
  while (!trickle.IsClosed() && Clock::now() - start < 10s) {
    trickle.Send("X");
    std::this_thread::sleep_for(100ms);
  }
  EXPECT_TRUE(trickle.IsClosed());
  EXPECT_LT(Clock::now() - start, 6s);
}

TEST(Http, AHeadIsFoundWhereverItsEndArrives) {
  TestServer server;
  server.Put("a.txt", "hello");
  const std::pair<std::string, std::string> cases[] = {
      {"GET /storage/a.txt HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 200"},
      {"GET /storage/a.txt HTTP/1.1\r\n\r\n", "HTTP/1.1 200"},
      {"GET /storage/a.txt HTTP/1.1\nHost: x\n\n", "HTTP/1.1 400"},
      // Its body gathered whole: the key is what it lacks.
      {"POST /v1/login/device HTTP/1.1\r\nContent-Length: 3\r\n\r\n{\"}", "HTTP/1.1 403"},
  };
  for (const auto& [request, reply] : cases) {
    // A byte at a time, each read on its own.
    RawConnection connection(server.Port());
    for (const char byte : request) {
      connection.Send(std::string(1, byte));
      std::this_thread::sleep_for(2ms);
    }
    EXPECT_THAT(connection.ReplyWithin(2s), StartsWith(reply)) << request;
  }
}

// How a reader of a song takes it: as it comes up to `stallAt` bytes of the reply, then nothing for `stall`, then
// `pace` bytes a tenth of a second for `paced`, then the rest as it comes.
struct SongReader {
  const char* name;
  int receiveBuffer = 0;
  size_t stallAt = 0;
  Clock::duration stall{};
  size_t pace = 0;
  Clock::duration paced{};
  bool cutOff = false;
};

// What a reader got, and how the connection ended: 0 when the server closed it, else the error, as ECONNRESET.
struct SongRead {
  std::string reply;
  int end = -1;
};

SongRead ReadSong(int port, const SongReader& reader) {
  RawConnection connection(port, "127.0.0.1", reader.receiveBuffer);
  connection.Send("GET /storage/song.ogg HTTP/1.1\r\n\r\n");
  SongRead read;
  const auto ended = [&](bool open) {
    if (!open) read.end = errno;
    return !open;
  };
  const auto start = Clock::now();
  while (read.reply.size() < reader.stallAt && Clock::now() - start < 10s) {
    if (ended(connection.Take(read.reply, reader.stallAt - read.reply.size()))) return read;
    std::this_thread::sleep_for(1ms);
  }
  std::this_thread::sleep_for(reader.stall);
  for (const auto pacing = Clock::now(); Clock::now() - pacing < reader.paced;) {
    if (ended(connection.Take(read.reply, reader.pace))) return read;
    std::this_thread::sleep_for(100ms);
  }
  for (const auto rest = Clock::now(); Clock::now() - rest < 20s;) {
    if (ended(connection.Take(read.reply, 1 << 20))) return read;
    std::this_thread::sleep_for(1ms);
  }
  return read;
}

// A weak mobile link takes a song slowly, or stops for a while, and the kernel holds so much of it that the doorway may
// have nothing to send for longer than a stall. A reader that stops just short of the game's own patience, early in the
// song or with only its tail left with the kernel, must still get it whole.
TEST(Http, ASlowOrStalledReaderGetsItsWholeSongAndOneThatTakesNothingIsCutOffAndForgotten) {
  const auto patience = std::chrono::duration<double>(engine::HttpRequest{}.stallTimeout);
  ASSERT_GT(server::Doorway::kStallLimit, patience) << "a stalled link would lose its song to the server first";
  const auto nearlyPatience = std::chrono::duration_cast<Clock::duration>(patience) - 1s;

  TestServer server;
  std::string song(1 << 20, '\0');
  for (size_t i = 0; i < song.size(); ++i) song[i] = static_cast<char>(i % 253);
  server.Put("song.ogg", song);
  const SongReader readers[] = {
      // 5 KB a second, for half again as long as a stall may last.
      {.name = "steady", .receiveBuffer = 4096, .pace = 512, .paced = 45s},
      {.name = "stalls early", .receiveBuffer = 16 << 10, .stallAt = 100'000, .stall = nearlyPatience},
      {.name = "stalls with its tail left",
       .receiveBuffer = 16 << 10,
       .stallAt = song.size() - 200'000,
       .stall = nearlyPatience},
      {.name = "takes nothing", .receiveBuffer = 4096, .stall = 45s, .cutOff = true},
  };
  std::vector<std::future<SongRead>> reads;
  for (const SongReader& reader : readers)
    reads.push_back(std::async(std::launch::async, ReadSong, server.Port(), reader));

  for (size_t i = 0; i < std::size(readers); ++i) {
    const SongRead read = reads[i].get();
    const size_t body = read.reply.size() - std::min(read.reply.size(), read.reply.find("\r\n\r\n") + 4);
    SCOPED_TRACE(fmt::format("{}: {} bytes of the song, ended by {}", readers[i].name, body, read.end));
    ASSERT_THAT(read.reply, StartsWith("HTTP/1.1 200"));
    if (readers[i].cutOff) {
      // Cut off with a reset, so that the kernel keeps none of the song for it.
      EXPECT_EQ(read.end, ECONNRESET);
      EXPECT_LT(body, song.size() / 2);
    } else {
      EXPECT_EQ(read.end, 0);
      EXPECT_EQ(body, song.size());
      EXPECT_TRUE(read.reply.ends_with(song.substr(song.size() - 1000)));
    }
  }
}

TEST(Http, PeersThatNeitherReadNorCloseHoldNoWorker) {
  TestServer server;
  server.Put("a.txt", "hello");
  // More than the kernel takes in on both ends, so that a reader that never reads leaves most of it unsent.
  server.Put("song.ogg", std::string(8 << 20, 's'));
  const std::pair<std::string, std::string> shapes[] = {
      {"GET /storage/a.txt HTTP/1.1\r\n\r\n", "HTTP/1.1 200"},
      {"POST /v1/login/device HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\n", "HTTP/1.1 411"},
      {"GET /storage/song.ogg HTTP/1.1\r\n\r\n", "HTTP/1.1 200"},
  };
  for (const auto& [request, reply] : shapes) {
    // Twice as many as there are workers, from addresses each within its limit; each sends its request and no more.
    std::deque<RawConnection> held;
    for (int i = 0; i < 64; ++i) {
      held.emplace_back(server.Port(), fmt::format("127.0.1.{}", 2 + i / 16).c_str()).Send(request);
    }
    std::this_thread::sleep_for(200ms);
    int status = 0;
    EXPECT_LT(TimeToFetch(server, &status), 500ms) << request;
    EXPECT_EQ(status, 200);
    EXPECT_THAT(held.back().ReplyWithin(100ms), StartsWith(reply)) << request;
  }
}

TEST(Http, PlacesFollowTheOpenFileLimitAndPastThemARequestIsTurnedAwayAtOnce) {
  // Each held connection is two open files in this process, the client's and the server's.
  rlimit files{};
  ::getrlimit(RLIMIT_NOFILE, &files);
  ASSERT_GE(files.rlim_max, 2048u) << "this test holds 900 connections, so it needs 2048 open files";
  files.rlim_cur = 2048;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &files), 0);

  // Two files a connection, for one being sent, with 256 kept for the rest of the server.
  constexpr int kPlaces = (2048 - 256) / 2;
  TestServer server;
  server.Put("a.txt", "hello");
  std::deque<RawConnection> slow;
  EXPECT_EQ(OpenSlowly(server, slow, 30, 30, 0), 900 - kPlaces);

  int status = 0;
  EXPECT_LT(TimeToFetch(server, &status), 1s);
  EXPECT_EQ(status, 503);

  slow.clear();
  const auto start = Clock::now();
  while (status != 200 && Clock::now() - start < 3s) TimeToFetch(server, &status);
  EXPECT_EQ(status, 200);
}

TEST(Http, TooFewOpenFilesAreReportedAtStart) {
  rlimit files{};
  ::getrlimit(RLIMIT_NOFILE, &files);
  const rlimit before = files;
  // Two files a connection, with 256 kept for the rest of the server, and 64 connections at the least.
  files.rlim_cur = 383;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &files), 0);
  try {
    TestServer server;
    ADD_FAILURE() << "the server started with room for 63 connections";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr("open-file limit of 383"), testing::HasSubstr("384")));
  }
  files.rlim_cur = 384;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &files), 0);
  const TestServer held;
  server::Options options = held.Options();
  options.port = 0;
  EXPECT_EQ(server::Server(options).MaxConnections(), 64u);

  // With no file left, the doorway can't watch a socket.
  std::vector<int> taken;
  for (int file = ::dup(0); file >= 0; file = ::dup(0)) taken.push_back(file);
  EXPECT_THROW(server::Doorway(
                   1, 1, [](server::Doorway::Visitor) {}, [](const std::string&) {}),
               std::runtime_error);
  for (const int file : taken) ::close(file);
  ::setrlimit(RLIMIT_NOFILE, &before);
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
