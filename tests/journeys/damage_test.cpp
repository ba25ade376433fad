/*
 * Feeds the game damaged input and checks that it goes on: remote settings and levels in transit,
 * audio data, saved files, server replies, and requests sent to the server. The `Damage` fixture
 * runs a test server, changes bytes or JSON values at random, and can stand between phone and
 * server with `Garble`. Where saved files are damaged, a phone first runs cleanly so that they
 * exist, and the damage is done inside `Restart`, between two runs. The random choices start from
 * a fixed seed.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <regex>
#include <thread>

#include "core/boot/zb_scene_manager.h"
#include "core/catalogue/game_manager.h"
#include "engine/data/json.h"
#include "platform/openal_out.h"
#include "support/bare_game.h"
#include "support/fake_files.h"
#include "support/fake_http.h"
#include "support/monkey.h"
#include "support/test_server.h"

namespace test {
namespace {

using namespace sonarra;

// Each test takes damaged input in this many ways. For a long hunt, set SONARRA_DAMAGE_ROUNDS.
const int kRounds = Setting("SONARRA_DAMAGE_ROUNDS", 4);

// Opening a fifo waits for its other end. Once `seconds` of real time have passed, this opens the other end of every
// fifo in the folder, again and again, so that a game that waits on one fails the test instead of hanging it.
class FifoWatchdog {
 public:
  // The thread uses `this`, so the object must stay where it is; copying is ruled out below. The
  // folder name moves into the thread's own function and lives as long as it does.
  FifoWatchdog(std::string folder, double seconds)
      : m_thread([this, folder = std::move(folder), seconds] { Watch(folder, seconds); }) {}
  FifoWatchdog(const FifoWatchdog&) = delete;
  FifoWatchdog& operator=(const FifoWatchdog&) = delete;
  // A `std::thread` that is destroyed unjoined ends the process, so the thread is told to stop and
  // waited for. A `Stop` called earlier does no harm.
  ~FifoWatchdog() {
    Stop();
    m_thread.join();
  }

  // Whether anything still waited at the deadline.
  bool Stop() {
    // Under the lock the flag and the answer belong together: once `m_stopped` is set, the waits
    // in `Watch` give true, so `m_fired` cannot turn true after this returns.
    const std::lock_guard lock(m_mutex);
    m_stopped = true;
    m_wake.notify_all();
    return m_fired;
  }

 private:
  void Watch(const std::string& folder, double seconds) {
    std::unique_lock lock(m_mutex);
    // True means stopped in time. False means the deadline passed first, whether or not a fifo is
    // being waited on.
    if (m_wake.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return m_stopped; })) return;
    m_fired = true;
    while (!m_wake.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_stopped; })) {
      std::error_code error;
      // The game may add or remove files during the walk. With the error code, a step that fails
      // for that reason doesn't throw.
      for (std::filesystem::recursive_directory_iterator entry(folder, error), end; entry != end;
           entry.increment(error)) {
        if (!entry->is_fifo(error)) continue;
        // A reader lets a waiting writer on, and a writer that leaves at once gives a waiting reader the end.
        for (const int flags : {O_RDONLY, O_WRONLY}) {
          // O_NONBLOCK keeps this thread from waiting itself; opening for writing without a reader
          // then fails, and there is nothing to close.
          if (const int fd = open(entry->path().c_str(), flags | O_NONBLOCK | O_CLOEXEC); fd >= 0) close(fd);
        }
      }
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_stopped = false;
  bool m_fired = false;
  // Declared last, so the mutex, the condition and the flags exist before the thread starts to use
  // them.
  std::thread m_thread;
};

class Damage : public testing::Test {
 protected:
  // From 0 to `sides` - 1. `sides` must not be 0.
  std::size_t Roll(std::size_t sides) { return m_random() % sides; }

  // Cuts the end off, takes out up to 63 bytes, repeats up to 63 from somewhere in the text, or
  // overwrites one. An empty text is returned at once, as there is no position to roll.
  std::string MutateBytes(std::string bytes) {
    if (bytes.empty()) return bytes;
    const std::size_t at = Roll(bytes.size());
    switch (Roll(4)) {
      case 0:
        return bytes.substr(0, at);
      case 1:
        return bytes.erase(at, Roll(64));
      case 2:
        return bytes.insert(at, bytes.substr(Roll(bytes.size()), Roll(64)));
      default:
        bytes[at] = static_cast<char>(m_random());
        return bytes;
    }
  }

  // Mostly it stays JSON, with some values changed, so that the damage gets past the parser.
  std::string Mutate(const std::string& text) {
    // The first group is the value without its colon. Strings that contain a backslash are passed
    // over, as are objects and lists themselves.
    static const std::regex kValue(R"(:\s*("[^"\\]*"|-?[0-9.]+|true|false))");
    // All of these are valid JSON by themselves, so the text around them normally still parses.
    // Some sit at the edges of a 32-bit int, some are likely to have the wrong type, and the last
    // is a path with format marks.
    static constexpr const char* kOdd[] = {"0",  "-1", "99",   "2147483647", "-2147483648", "1e30",
                                           "[]", "{}", "null", "true",       R"("")",       R"("../%s{}")"};
    if (Roll(4) == 0) return MutateBytes(text);
    const std::sregex_iterator first(text.begin(), text.end(), kValue), end;
    // Picks how thickly to spread the changes. With 60 values and a roll of 9 the odds are 1 + 60
    // / 10 = 7, so about one value in seven changes; a roll of 0 gives 61, about one change in
    // all.
    const std::size_t odds = 1 + std::distance(first, end) / (1 + Roll(30));
    std::string result;
    auto copied = text.begin();
    for (auto value = first; value != end; ++value) {
      if (Roll(odds) != 0) continue;
      result.append(copied, (*value)[1].first).append(kOdd[Roll(std::size(kOdd))]);
      copied = (*value)[1].second;
    }
    return result.append(copied, text.end());
  }

  // Goes past the phone straight to the server, with the headers the phone sent. The URL has to
  // begin with the server's own, whose length is cut off to get the path.
  httplib::Result Send(const engine::HttpRequest& request, const std::string& body) {
    httplib::Client client(server.Url());
    const httplib::Headers headers(request.headers.begin(), request.headers.end());
    const std::string path = request.url.substr(server.Url().size());
    return request.method == engine::HttpRequest::Method::Get ? client.Get(path, headers)
                                                              : client.Post(path, headers, body, "");
  }

  // The real server's answers to those URLs arrive damaged.
  void Garble(Phone& phone, const std::string& partOfUrl) {
    phone.Http().On(server.Url() + partOfUrl, [this](const engine::HttpRequest& request) {
      const httplib::Result reply = Send(request, request.body);
      // About half of the answers stay whole, so the game also gets on to the requests that follow
      // a good one. The status is passed on unchanged.
      return FakeHttp::Answer{.status = reply->status, .body = Roll(2) ? Mutate(reply->body) : reply->body};
    });
  }

  PhoneSetup Online() { return Profile::Veteran({}, {.serverUrl = server.Url()}); }

  static void VisitBoard(Phone& phone) {
    phone.WaitForScene(SceneID::MenuHome);
    phone.Tap("RANK");
    phone.Wait(2);
  }

  static void ExpectProgressKept(Phone& phone) {
    // The restart comes first, so the check is on what the run left saved. Stars may have been
    // added meanwhile, hence at least.
    phone.Restart();
    EXPECT_GE(StoredProfile().value().StarCollected, Profile::kVeteranStars);
  }

  TestServer server{TestServer::Storage::Built};

 private:
  // Each test gets a new fixture and with it the same sequence from the start.
  std::mt19937_64 m_random{1};
};

TEST_F(Damage, CataloguesAndRemoteSettings) {
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    Phone phone{Online()};
    Garble(phone, "/storage/RemoteConfig");
    // The high version makes the game fetch the song list, which carries the same 999 before it is
    // damaged.
    phone.Http().On("GameConfigVersion", FakeHttp::Answer{.body = engine::ToJson(GameConfigVersion{999, 999})});
    const std::string newer = std::regex_replace(BuiltStorageFile("sonarra_ListSongServers.json"),
                                                 std::regex(R"("Version":\s*\d+)"), R"("Version": 999)");
    phone.Http().On("ListSongServers", FakeHttp::Answer{.body = Mutate(newer)});
    phone.Restart().WaitForScene(SceneID::MenuHome);
    Monkey(phone, round).Run(20);
    ExpectProgressKept(phone);
  }
}

TEST_F(Damage, Levels) {
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    Phone phone{Online()};
    phone.WaitForScene(SceneID::MenuHome);
    Garble(phone, "/storage/Music/habanera.json");
    GameManager::Instance().PlaySongWithMode(GameManager::Instance().GetSongData(kRemoteSong));
    // Both outcomes are right: a level that still loads, or one refused with an offer to try
    // again.
    phone.WaitUntil([&] { return phone.Shows("START") || phone.CanTap("Reload"); });
    Monkey(phone, round).Run(30);
    ExpectProgressKept(phone);
  }
}

TEST_F(Damage, OggFiles) {
  const std::string ogg = BuiltStorageFile("Music/habanera.ogg").substr(0, 20000);
  platform::OpenAlOut out(platform::OpenAlOut::Output::Silent);
  int refused = 0;
  for (int round = 0; round < 10 * kRounds; ++round) {
    const engine::AudioClipPtr clip = out.Decode("damaged", MutateBytes(ogg));
    refused += !clip;
    if (!clip) continue;
    EXPECT_LT(clip->Length(), 60);
    const auto voice = out.Play(clip, 0, {});
    out.Advance(0.1);
  }
  EXPECT_GT(refused, 0);
}

TEST_F(Damage, SavedFiles) {
  Phone phone{Online()};
  VisitBoard(phone);
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    phone.Restart([&] {
      for (const auto& file : std::filesystem::recursive_directory_iterator(phone.DataFolder())) {
        if (!file.is_regular_file() || Roll(2) == 0) continue;
        phone.Files().Write(file.path(), Mutate(phone.Files().Read(file.path()).value()));
      }
    });
    // The profile itself may be damaged, so the game may open on a later scene than the menu, and
    // kept progress is not asked for.
    phone.WaitUntil([&] { return phone.Scene() >= SceneID::MenuHome; });
    Monkey(phone, round).Run(20);
  }
}

TEST_F(Damage, SavedFilesTooLargeForTheirKindAreDamagedAndStopNothing) {
  // Sparse: nothing on the disk, and more than any phone could hold in memory.
  const auto makeHuge = [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 8ull << 30); };
  Phone phone{Online()};
  phone.Http().On("GameConfigVersion", FakeHttp::Answer{.body = engine::ToJson(GameConfigVersion{999, 999})});
  phone.Http().On("ListSongServers",
                  FakeHttp::Answer{.body = std::regex_replace(BuiltStorageFile("sonarra_ListSongServers.json"),
                                                              std::regex(R"("Version":\s*\d+)"), R"("Version": 999)")});
  VisitBoard(phone);
  const auto openRemoteSong = [&] {
    GameManager::Instance().PlaySongWithMode(GameManager::Instance().GetSongData(kRemoteSong));
    phone.WaitUntil([&] { return phone.Shows("START") || phone.CanTap("Reload"); });
  };
  openRemoteSong();
  std::vector<std::string> enlarged;
  phone.Restart([&] {
    for (const auto& file : std::filesystem::recursive_directory_iterator(phone.DataFolder())) {
      const std::string name = file.path().filename();
      // Losing these two starts the player afresh, so they get a pass of their own below.
      if (!file.is_regular_file() || name == "user_data" || name == "prefs") continue;
      makeHuge(file.path());
      enlarged.push_back(file.path().lexically_relative(phone.DataFolder()));
    }
  });
  // Without these the test could pass by having enlarged too little.
  for (const char* name : {"RemoteConfigData", "sonarra_ListSongServers.json", "Music/habanera.json",
                           "Music/habanera.ogg", "leaderboard_cached_data"}) {
    EXPECT_NE(std::ranges::find(enlarged, std::string(name)), enlarged.end()) << name;
  }
  phone.WaitForScene(SceneID::MenuHome);
  VisitBoard(phone);
  openRemoteSong();

  phone.Restart([&] {
    makeHuge(phone.DataFolder() + "/user_data");
    makeHuge(phone.DataFolder() + "/prefs");
  });
  phone.WaitUntil([&] { return phone.Scene() >= SceneID::MenuHome; });
  // The profile is set aside in one piece, still 8 GiB, and the player starts again without stars.
  EXPECT_EQ(std::filesystem::file_size(phone.DataFolder() + "/user_data.damaged"), 8ull << 30);
  EXPECT_EQ(StoredProfile().value().StarCollected, 0);
}

TEST_F(Damage, SavedFilesThatAreNoPlainFilesAreDamagedAndStopNothing) {
  // A start, a look at the board and the remote song, and the quit, in real time.
  constexpr double kSeconds = 20;
  namespace fs = std::filesystem;
  struct Shape {
    const char* name;
    fs::file_type type;
    void (*make)(const fs::path&);
  };
  // The folder is not empty, so a plain remove of it fails.
  const Shape shapes[] = {
      {"fifo", fs::file_type::fifo, [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
      {"folder", fs::file_type::directory, [](const fs::path& file) { fs::create_directories(file / "inside"); }},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    Phone phone{Online()};
    phone.Http().On("GameConfigVersion", FakeHttp::Answer{.body = engine::ToJson(GameConfigVersion{999, 999})});
    phone.Http().On("ListSongServers", FakeHttp::Answer{.body = std::regex_replace(
                                                            BuiltStorageFile("sonarra_ListSongServers.json"),
                                                            std::regex(R"("Version":\s*\d+)"), R"("Version": 999)")});
    const auto openRemoteSong = [&] {
      GameManager::Instance().PlaySongWithMode(GameManager::Instance().GetSongData(kRemoteSong));
      phone.WaitUntil([&] { return phone.Shows("START") || phone.CanTap("Reload"); });
    };
    VisitBoard(phone);
    openRemoteSong();
    const auto replace = [&](const std::vector<std::string>& names) {
      for (const std::string& name : names) {
        fs::remove(phone.DataFolder() + "/" + name);
        shape.make(phone.DataFolder() + "/" + name);
      }
    };
    // Asks for the type without opening the file, which on a fifo would wait.
    const auto typeOf = [&](const std::string& name) {
      return fs::symlink_status(phone.DataFolder() + "/" + name).type();
    };

    std::vector<std::string> saved;
    for (const auto& file : fs::recursive_directory_iterator(phone.DataFolder())) {
      const std::string name = file.path().lexically_relative(phone.DataFolder());
      if (file.is_regular_file() && name != ".lock" && name != "user_data" && name != "prefs") saved.push_back(name);
    }
    for (const char* name : {"RemoteConfigData", "sonarra_ListSongServers.json", "Music/habanera.json",
                             "Music/habanera.ogg", "leaderboard_cached_data", "Analytics/events.jsonl"}) {
      EXPECT_NE(std::ranges::find(saved, std::string(name)), saved.end()) << name;
    }
    {
      FifoWatchdog watchdog(phone.DataFolder(), kSeconds);
      phone.Restart([&] { replace(saved); });
      phone.WaitForScene(SceneID::MenuHome);
      VisitBoard(phone);
      openRemoteSong();
      // A damaged download is removed, and fetched again at the next try.
      if (phone.CanTap("Reload")) phone.Tap("Reload");
      phone.WaitFor("START");
      phone.Restart();
      EXPECT_FALSE(watchdog.Stop()) << "waited on a fifo";
    }
    for (const std::string& name : saved) {
      EXPECT_TRUE(typeOf(name) == fs::file_type::regular || typeOf(name) == fs::file_type::not_found) << name;
    }
    // The event log is moved aside as it is, so the odd shape turns up under the new name.
    EXPECT_EQ(typeOf("Analytics/events.jsonl.old"), shape.type);

    {
      FifoWatchdog watchdog(phone.DataFolder(), kSeconds);
      phone.Restart([&] { replace({"user_data", "prefs"}); });
      phone.WaitUntil([&] { return phone.Scene() >= SceneID::MenuHome; });
      phone.Restart();
      EXPECT_FALSE(watchdog.Stop()) << "waited on a fifo";
    }
    EXPECT_EQ(typeOf("user_data.damaged"), shape.type);
    EXPECT_EQ(StoredProfile().value().StarCollected, 0);
    EXPECT_EQ(typeOf("prefs"), fs::file_type::regular);
  }
}

TEST_F(Damage, ServerReplies) {
  Phone phone{Online()};
  VisitBoard(phone);
  Garble(phone, "/v1/");
  for (int round = 0; round < 2 * kRounds; ++round) {
    SCOPED_TRACE(round);
    phone.SkipAhead(24 * 3600);
    VisitBoard(phone.Restart());
  }
  ExpectProgressKept(phone);
}

TEST_F(Damage, RequestsToTheServer) {
  Phone phone{Online()};
  VisitBoard(phone);
  int sent = 0;
  for (const engine::HttpRequest& request : phone.Http().requests) {
    if (request.body.empty() || !request.url.starts_with(server.Url())) continue;
    for (int round = 0; round < 5 * kRounds; ++round, ++sent) {
      const std::string body = Mutate(request.body);
      const httplib::Result reply = Send(request, body);
      ASSERT_TRUE(reply) << body;
      // The server may refuse a body, but a status of 500 or more would mean that it failed over
      // it.
      EXPECT_LT(reply->status, 500) << body;
    }
  }
  EXPECT_GT(sent, 0);
}

TEST_F(Damage, AFullDiskLeavesTheSavedGameAsItWas) {
  Phone phone{Online()};
  VisitBoard(phone);
  phone.Restart([&] { phone.Files().full = true; });
  // Taken once the disk is full, to be compared as a whole with what is stored after the run.
  // Playing to the result would change the profile if it could be written.
  const std::string before = engine::ToJson(StoredProfile().value());
  Bot bot{phone};
  bot.Open(kFreeSong);
  bot.PlayFirstPass();
  phone.WaitForScene(SceneID::GameResult);
  phone.Restart().WaitForScene(SceneID::MenuHome);
  EXPECT_EQ(engine::ToJson(StoredProfile().value()), before);
}

}  // namespace
}  // namespace test
