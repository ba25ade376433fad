/*
 * Checks how the song catalogue is parsed, replaced from a server, cached on the device and
 * queried. Parsing is compared with a plain read of the whole document. The update tests publish
 * files on a test server, restart the simulated phone and look at the songs the game then holds;
 * stopping the server shows what was kept locally. The query tests swap in small catalogues by
 * hand. All of them reach the same GameManager singleton through Game().
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "core/catalogue/game_manager.h"
#include "core/config/zb_game_config.h"
#include "core/profile/profile_manager.h"
#include "engine/data/json.h"
#include "support/bare_game.h"
#include "support/fake_device.h"
#include "support/fake_files.h"
#include "support/fake_http.h"
#include "support/test_server.h"

namespace sonarra {
namespace {

using testing::ElementsAre;

constexpr char kCatalogueFile[] = "sonarra_ListSongServers.json";
constexpr double kDay = 24 * 3600;

GameManager& Game() { return GameManager::Instance(); }

std::vector<int> IdsOf(const SongList& songs) {
  std::vector<int> ids;
  for (const SongRef& song : songs) ids.push_back(song->ID);
  return ids;
}

// Runs each text through the general JSON reader and through Parse, which must agree both on
// whether the text is acceptable and on the resulting content. The texts cover repeated keys,
// nulls, wrong types, an array at the root and input that is not JSON.
TEST(CatalogueText, ReadsSongBySongAsTheWholeDocumentWouldBeRead) {
  const std::string texts[] = {
      R"({"Version": 3, "ListSong": [{"ID": 1, "Name": "A"}, null, {"ID": 2, "Tags": [3]}], "FirstSongID": 2})",
      R"({"ListSong": [{"ID": 1}], "ListSong": [{"ID": 5}]})",
      R"({"ListSong": [{"ID": 1}], "ListSong": null})",
      R"({"ListSong": null})",
      R"({"Version": 3})",
      R"({"ListSong": [{"ID": "one"}]})",
      R"({"ListSong": [7]})",
      R"({"ListSong": {"ID": 1}})",
      R"({"SongTutorial": {"ID": 4}, "ListSong": []})",
      R"([{"ID": 1}])",
      "<html>",
  };
  for (const std::string& text : texts) {
    auto whole = engine::FromJson<ListSongServersConfig>(text);
    // The general reader keeps a null array element as a null pointer, while Parse drops it.
    // Without this step the first text would give three entries on one side and two on the other.
    if (whole) std::erase(whole->ListSong, nullptr);
    const auto streamed = ListSongServersConfig::Parse(text);
    // Stops the test on a mismatch, since the streamed result is dereferenced next.
    ASSERT_EQ(streamed.has_value(), whole.has_value()) << text;
    if (whole) {
      EXPECT_EQ(engine::ToJson(*streamed), engine::ToJson(*whole)) << text;
    }
  }
}

struct CatalogueUpdate : testing::Test {
  void Publish(int version, const std::string& catalogue) {
    server.Put("sonarra_GameConfigVersion.json", engine::ToJson(GameConfigVersion{version, version}));
    server.Put(kCatalogueFile, catalogue);
  }

  // Doubled braces are how fmt writes a literal brace. OneSong(900, 77) gives {"Version": 900,
  // "MinVersionSupport": 0, "ListSong": [{"ID": 77}]}.
  static std::string OneSong(int version, int id, int minVersion = 0) {
    return fmt::format(R"({{"Version": {}, "MinVersionSupport": {}, "ListSong": [{{"ID": {}}}]}})", version, minVersion,
                       id);
  }

  // Must stay above the phone: members are initialised in order of declaration, and the phone's
  // profile needs the server's address. It is also destroyed after the phone.
  test::TestServer server;
  test::BareGame phone{test::Profile::AfterTutorial({}, {.serverUrl = server.Url()})};
};

TEST_F(CatalogueUpdate, ANewerOneArrivesAtStartAndIsThereOfflineAfterwards) {
  EXPECT_TRUE(phone.Song(test::kRemoteSong));
  Publish(900, OneSong(900, 77));
  phone.RestartToHome();
  EXPECT_THAT(IdsOf(Game().Music_GetListSong()), ElementsAre(77));
  // The published text has no tutorial song, so a null here shows that the new catalogue replaces
  // the old one instead of being merged into it.
  EXPECT_EQ(Game().ListSong().SongTutorial, nullptr);
  phone.RestartToHome();
  EXPECT_EQ(phone.Http().CountRequests(kCatalogueFile), 1);

  // With the server gone, song 77 can come only from the copy saved on the device.
  server.Stop();
  phone.RestartToHome();
  EXPECT_TRUE(Game().MusicGameDataReady());
  EXPECT_THAT(IdsOf(Game().Music_GetListSong()), ElementsAre(77));
}

TEST_F(CatalogueUpdate, AnUnusableOneIsNeitherUsedNorCached) {
  // In turn: an empty song list, no fields at all, text that is not JSON, and a valid song whose
  // catalogue asks for a minimum version of 999. After each the game must still be ready with its
  // free song.
  const std::string cases[] = {R"({"Version": 900, "ListSong": []})", "{}", "<html>", OneSong(900, 77, 999)};
  for (const std::string& catalogue : cases) {
    SCOPED_TRACE(catalogue);
    Publish(900, catalogue);
    phone.RestartToHome();
    EXPECT_EQ(Game().DownloadSongStatus, MusicDataStatus::Error);
    EXPECT_TRUE(Game().MusicGameDataReady() && phone.Song(test::kFreeSong));
    // The cases share one phone, so a file written by an earlier case would also fail the later
    // ones.
    EXPECT_FALSE(engine::Files::Exists(kCatalogueFile));
  }
}

TEST_F(CatalogueUpdate, AFailedSaveKeepsTheOlderCache) {
  Publish(900, OneSong(900, 77));
  phone.RestartToHome();
  Publish(901, OneSong(901, 88));
  // While storage is full, catalogue 901 still works from memory, which is why song 88 is found.
  // The offline start further down finds 77, so the failed write must leave the 900 file whole.
  phone.Files().full = true;
  phone.RestartToHome();
  EXPECT_TRUE(phone.Song(88));
  phone.Files().full = false;
  server.Stop();
  phone.RestartToHome();
  EXPECT_TRUE(phone.Song(77));
}

TEST_F(CatalogueUpdate, TheFileNameFollowsTheLocationButNeverLeavesItsFolder) {
  RemoteConfigDataModel config;
  config.LocalizeSupport = R"({"ListCountry": ["VN"], "ListRegion": [
      {"ID": "asia", "ListCountry": ["VN", "HK"]}, {"ID": "/../../user_data", "ListCountry": ["FR"]}]})";
  Game().UpdateNewRemoteconfig(config, false);
  phone.Device().language = engine::SystemLanguage::Czech;
  // "vn" is listed both as a country and under the asia region, and the country wins. "de" is in
  // neither list and gets the plain name. Codes match whatever their case.
  for (const auto& [network, name] : {std::pair{"vn", "sonarra_L_VN"}, {"", "sonarra_L_asia"}, {"de", "sonarra_L"}}) {
    phone.Device().networkCountry = network;
    EXPECT_EQ(Game().GetFileNameChangeByConfig("L"), name);
  }

  // France belongs only to the region whose ID is a relative path. The download has to end in an
  // error without a request for that path.
  phone.Device().networkCountry = "fr";
  Game().DownloadSongServers();
  phone.Wait(0.2);
  EXPECT_EQ(Game().DownloadSongStatus, MusicDataStatus::Error);
  EXPECT_EQ(phone.Http().CountRequests("user_data"), 0);
}

TEST_F(CatalogueUpdate, TheRemoteConfigurationIsKeptForTheNextStartAndMayAskForTheBasicList) {
  server.Put("RemoteConfig.json", R"({"IsBasicListSong": true, "RateMinStar": 9})");
  phone.RestartToHome();
  // From here the settings can come only from what the previous start stored, so the value 9
  // proves that they were saved.
  server.Stop();
  phone.RestartToHome();
  EXPECT_EQ(Game().RemoteConfigData().RateMinStar, 9);
  EXPECT_TRUE(phone.Song(test::kFreeSong));
  EXPECT_FALSE(phone.Song(test::kRemoteSong));
}

struct CatalogueQueries : testing::Test {
  // Locked, easy songs with these ids.
  static void Use(const std::vector<int>& ids) {
    ListSongServersConfig catalogue;
    // Just the ID is set. The defaults of the other fields are what make these songs locked and
    // easy.
    for (const int id : ids) catalogue.ListSong.push_back(std::make_shared<SongDataModel>(SongDataModel{.ID = id}));
    Game().SetListSong(catalogue);
  }

  test::BareGame phone;
};

TEST_F(CatalogueQueries, ChangingAListDoesNotShiftThePrices) {
  // The list is held by value, so erasing from it must leave the catalogue's own order and price
  // lookup untouched.
  SongList songs = Game().Music_GetListSongLabel(SongLabel::None);
  songs.erase(songs.begin());
  EXPECT_EQ(Game().ListSong().GetPriceOfSong(9), 300);
  EXPECT_EQ(Game().ListSong().GetPriceOfSong(999), 500);
}

TEST_F(CatalogueQueries, ASearchLooksAtNamesAndAuthorsInAnyCase) {
  // The capital Ü means that case folding has to work beyond ASCII letters.
  EXPECT_THAT(IdsOf(Game().Music_SearchSong("FÜR")), ElementsAre(5));
  EXPECT_THAT(IdsOf(Game().Music_SearchSong("beethoven")), testing::IsSupersetOf({2, 5}));
  EXPECT_THAT(Game().Music_SearchSong(""), ElementsAre());
}

TEST_F(CatalogueQueries, TheDailySongLastsADayAndThenChanges) {
  Use({100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110});
  std::set<int> drawn;
  int last = 0;
  for (int day = 0; day < 100; ++day) {
    const int id = Game().Music_GetRandomDailySong();
    // The exchange stores today's id and returns yesterday's, so consecutive days must differ. The
    // initial 0 matches none of the ids and lets the first day pass.
    EXPECT_NE(id, std::exchange(last, id));
    phone.SkipAhead(kDay - 60);
    EXPECT_EQ(Game().Music_GetRandomDailySong(), id);
    // 60 seconds short of a day plus 61 makes one second past it, just enough for the next draw to
    // be a new one.
    phone.SkipAhead(61);
    drawn.insert(id);
  }
  // Of eleven songs at positions 0 to 10, the draw uses positions 3 to 9: the first three and the
  // eleventh stay out. A hundred days give all seven a chance to appear.
  EXPECT_THAT(drawn, ElementsAre(103, 104, 105, 106, 107, 108, 109));
}

TEST_F(CatalogueQueries, ThinCataloguesGiveAnAnswerOrNone) {
  // Seven entries with one id leave no different song for the next day. The draw must still
  // return, so it cannot insist on a change.
  Use({50, 50, 50, 50, 50, 50, 50});
  for (int day = 0; day < 2; ++day) {
    phone.SkipAhead(2 * kDay);
    EXPECT_EQ(Game().Music_GetRandomDailySong(), 50);
  }
  Use({50});
  // The one song is easy, yet it is returned for SuperStar too: a mode without a match falls back
  // on what there is.
  EXPECT_EQ(Game().GetBattleOnlineSongID(BattleMode::SuperStar), 50);
  ProfileManager::Instance().UnlockSong(phone.Song(50));
  EXPECT_EQ(Game().GetRandomSongLock(), nullptr);
  Use({});
  EXPECT_EQ(Game().GetBattleOnlineSongID(BattleMode::Amateur), 0);
  EXPECT_THAT(Game().Music_GetRandomSongResult(nullptr, 10, 0), ElementsAre());
}

TEST_F(CatalogueQueries, SuggestionsLeadWithAnOwnedSongNotYetPlayed) {
  // Passing 3 gives four ids: song 3 in front, followed by 6, 7 and 8.
  EXPECT_THAT(IdsOf(Game().Music_GetRandomSongResult(phone.Song(2), 3, 0)), ElementsAre(3, 6, 7, 8));
}

}  // namespace
}  // namespace sonarra
