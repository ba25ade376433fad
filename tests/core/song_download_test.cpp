/*
 * Tests how a song's audio and level files are fetched, cached and checked on the way from the
 * loading scene to the game. A test scripts answers for some addresses, starts a song with Play,
 * and then expects either arrival in the game or the failure panel. After most failures the
 * scripts are cleared and Reload must succeed, which shows that nothing broken stayed behind in
 * the cache.
 */
#include <gmock/gmock.h>

#include "core/catalogue/game_manager.h"
#include "core/config/scene_id.h"
#include "core/config/zb_game_config.h"
#include "engine/ports/file_system.h"
#include "gameplay/sound/sound_manager.h"
#include "support/bare_game.h"
#include "support/fake_files.h"
#include "support/fake_http.h"
#include "support/test_server.h"

namespace sonarra {
namespace {

using engine::Files;
using test::BuiltStorageFile;
using Answer = test::FakeHttp::Answer;

constexpr char kAudio[] = "Music/habanera.ogg";
constexpr char kLevel[] = "Music/habanera.json";
constexpr char kFailure[] = "Song not loaded";

// Through the real loading scene, from the real server unless a test scripts otherwise.
struct SongDownload : testing::Test {
  // Without an argument this plays the remote song, the one that ExpectToArrive checks for.
  void Play(SongRef song = nullptr) {
    GameManager::Instance().PlaySongWithMode(song ? song : phone.Song(test::kRemoteSong));
    phone.WaitForScene(SceneID::LoadingScene);
  }

  void ExpectToArrive() {
    phone.WaitForScene(SceneID::MainGame);
    EXPECT_EQ(SoundManager::Instance().CurrentSongIDLoaded(), test::kRemoteSong);
    EXPECT_EQ(SoundManager::Instance().SongDataString, BuiltStorageFile(kLevel));
    // The bytes are compared inside EXPECT_TRUE so that a mismatch does not print a whole audio
    // file.
    EXPECT_TRUE(Files::Read(kAudio, engine::FileSystem::kAnySize) == BuiltStorageFile(kAudio));
  }

  void ExpectFailureThatReloadMends() {
    phone.WaitFor(kFailure);
    // From here the requests reach the test server again, so it must still be running when this is
    // called.
    phone.Http().ClearScripts();
    phone.Tap("Reload");
    ExpectToArrive();
  }

  test::TestServer server{test::TestServer::Storage::Built};
  test::BareGame phone{test::Profile::AfterTutorial({}, {.serverUrl = server.Url()})};
};

TEST_F(SongDownload, ComesFromTheServerOnceAndThenFromTheCache) {
  const test::EventCount starts(ZBEventID::LoadSongDownloadStart);
  Play();
  ExpectToArrive();
  EXPECT_EQ(starts.count, 1);
  EXPECT_EQ(SoundManager::Instance().CurrentDownloadProcess, 1);

  server.Stop();
  phone.RestartToHome();
  Play();
  ExpectToArrive();
  // One request for the audio and one for the level, both from the first visit. With the server
  // stopped, the second visit can only use stored files.
  EXPECT_EQ(phone.Http().CountRequests("habanera"), 2);
}

TEST_F(SongDownload, ShowsItsProgressAndIsNoFileUntilItIsWhole) {
  phone.Http().On(kAudio, Answer{.body = BuiltStorageFile(kAudio), .seconds = 4});
  Play();
  for (const char* percent : {"25%", "75%"}) {
    phone.WaitFor(percent);
    // While the download is partial, nothing may exist under the final name, or a later visit
    // could take it for a complete song.
    EXPECT_FALSE(Files::Exists(kAudio));
  }
  ExpectToArrive();
}

TEST_F(SongDownload, TheBarFollowsTheSongPlayerAllThroughTheVisit) {
  phone.Http().On(kAudio, Answer{.body = BuiltStorageFile(kAudio), .seconds = 1});
  for (const int song : {test::kRemoteSong, test::kFreeSong}) {
    SCOPED_TRACE(song);
    Play(phone.Song(song));
    while (phone.Scene() == SceneID::LoadingScene) {
      // The cast cuts off the fraction, so 0.999 must show as 99%.
      const int percent = static_cast<int>(SoundManager::Instance().CurrentDownloadProcess * 100);
      ASSERT_TRUE(phone.Shows(std::to_string(percent) + "%"));
      phone.Step();
    }
    phone.Enter(SceneID::MenuHome);
  }
}

TEST_F(SongDownload, TheFailurePanelCanStillStopTheAudio) {
  // The refused level brings up the panel while the stalled audio is still being fetched, which is
  // the state this test needs.
  phone.Http().On(kLevel, Answer{.kind = Answer::Kind::Refuse});
  phone.Http().On(kAudio, Answer{.kind = Answer::Kind::Stall});
  Play();
  phone.WaitFor(kFailure);
  EXPECT_TRUE(phone.CanTap("Home") && phone.CanTap("Reload"));
  phone.Tap("Cancel download");
  phone.Wait(0.1);
  EXPECT_FALSE(SoundManager::Instance().IsDownloading());
  // Once used, the button stays visible but no longer takes a tap.
  EXPECT_TRUE(phone.Shows("Cancel download"));
  EXPECT_FALSE(phone.CanTap("Cancel download"));
  ExpectFailureThatReloadMends();
}

TEST_F(SongDownload, TheAudioMovesOnToTheNextHost) {
  ZBGameConfig::Instance().URLStorages = {"http://first.example", "http://second.example", server.Url() + "/storage"};
  GameManager::Instance().UpdateStorageURL();
  phone.Http().On(std::string("first.example/") + kLevel, Answer{.body = BuiltStorageFile(kLevel)});
  phone.Http().On("second.example", Answer{.kind = Answer::Kind::NeverConnect});
  Play();
  ExpectToArrive();
  // One audio request for each host. The first has a scripted answer for the level alone, the
  // second never connects, and the third is the real server.
  EXPECT_EQ(phone.Http().CountRequests(kAudio), 3);
  EXPECT_EQ(phone.Tracked("download_file_backup_url_success"), 1);
}

TEST_F(SongDownload, AStalledOneCanBeCancelled) {
  phone.Http().On(kAudio, Answer{.kind = Answer::Kind::Stall});
  Play();
  phone.Tap("Cancel");
  // The short limit shows that the panel comes from the cancel and not from a timeout.
  phone.WaitFor(kFailure, 0.1);
  ExpectFailureThatReloadMends();
}

TEST_F(SongDownload, AStalledOneTimesOut) {
  phone.Http().On(kLevel, Answer{.kind = Answer::Kind::Stall});
  Play();
  ExpectFailureThatReloadMends();
}

TEST_F(SongDownload, AFailureLeadsHome) {
  server.Stop();
  Play();
  phone.WaitFor(kFailure);
  phone.Tap("Home");
  phone.WaitForScene(SceneID::MenuHome);
}

TEST_F(SongDownload, AFileThatCouldNotBeSavedIsAFailure) {
  phone.Files().full = true;
  Play();
  phone.WaitFor(kFailure);
  // The disk stays full a little longer, so a save that comes just after the panel fails too.
  phone.Wait(0.2);
  phone.Files().full = false;
  ExpectFailureThatReloadMends();
}

TEST_F(SongDownload, AudioThatIsNoOggIsDroppedSoThatReloadFetchesItAgain) {
  // The download itself succeeds. If this page were kept as the audio, Reload would find it in the
  // cache and fail again.
  phone.Http().On(kAudio, Answer{.body = "<html>Log in to this network</html>"});
  Play();
  ExpectFailureThatReloadMends();
}

TEST_F(SongDownload, SoIsALevelThatCannotBePlayed) {
  // In order: an empty file, text that is not JSON, two events where the later cases have three, a
  // note duration of zero, and an end time beyond the range of a float, about 3.4e38.
  const char* levels[] = {
      "",
      "<html>",
      R"({"DurationNote": 0.3, "eventList": [{}, {}]})",
      R"({"DurationNote": 0, "eventList": [{}, {}, {}]})",
      R"({"DurationNote": 0.3, "eventList": [{}, {}, {"EndTime": 1e39}]})",
  };
  for (const char* level : levels) {
    SCOPED_TRACE(level);
    // The bad level is placed where a finished download would be, so the loading scene finds it
    // without a request.
    Files::Write(kLevel, level);
    Play();
    ExpectFailureThatReloadMends();
  }
}

TEST_F(SongDownload, ANameThatLeavesTheFolderFailsWithoutARequest) {
  // Earlier requests are forgotten, so the count at the end covers these names alone.
  phone.Http().requests.clear();
  for (const char* name : {"../user_data", "/etc/passwd", "a/b", "..\\x", ""}) {
    SCOPED_TRACE(name);
    phone.Enter(SceneID::MenuHome);
    Play(std::make_shared<SongDataModel>(SongDataModel{.ID = 500, .SongNameDownload = name}));
    // An outright refusal needs no network, so the panel must appear almost at once.
    phone.WaitFor(kFailure, 0.1);
  }
  EXPECT_EQ(phone.Http().CountRequests("/storage/"), 0);
}

TEST_F(SongDownload, OnlyTheFirstVisitToTheLoadingSceneLastsTwoSeconds) {
  const auto isPlaying = [this] { return phone.Scene() == SceneID::MainGame; };
  Play(phone.Song(test::kFreeSong));
  // Still loading after 1.9 s and playing by 2.4 s, although the song is a free one. The second
  // visit has to finish within half a second.
  EXPECT_FALSE(phone.Await(isPlaying, 1.9));
  EXPECT_TRUE(phone.Await(isPlaying, 0.5));
  Play(phone.Song(test::kTutorialSong));
  EXPECT_TRUE(phone.Await(isPlaying, 0.5));
}

}  // namespace
}  // namespace sonarra
