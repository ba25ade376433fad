/*
 * Runs the leaderboard popups against a real test server, with a phone whose HTTP and files can be
 * made to fail. Open closes the newest popup, creates the next and waits; Rows and the two tab
 * readers then turn the screen into plain strings to compare, while PageRequests and Cached show
 * whether the server was asked and what was stored. Together the tests cover what each board
 * shows, when a cached page is used, refreshed or rejected, and what remains on the screen when a
 * request or a save fails.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backend/nakama_manager.h"
#include "battle/leaderboards/ui_pop_up_battle_ranking.h"
#include "battle/leaderboards/ui_pop_up_leaderboard_user.h"
#include "core/config/game_data_file_path.h"
#include "core/config/zb_game_config.h"
#include "core/config/zb_player_prefs_define.h"
#include "core/popups/ui_pop_up_manager.h"
#include "core/profile/profile_manager.h"
#include "core/widgets/kit.h"
#include "core/widgets/style.h"
#include "core/widgets/text_widgets.h"
#include "engine/data/json.h"
#include "engine/data/prefs.h"
#include "engine/ports/file_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/boards.h"
#include "support/fake_files.h"
#include "support/fake_http.h"
#include "support/profiles.h"

namespace sonarra {
namespace {

using testing::ElementsAre;
using Answer = test::FakeHttp::Answer;
using Path = GameDataFilePath;

constexpr char kAllTime[] = "leaderboard_all_time";
constexpr char kAmateur[] = "leaderboard_ranking_Amateur";
constexpr char kProfessional[] = "leaderboard_ranking_Professional";
// The common start of the page calls, so counting or scripting it covers the pages of all boards
// at once.
constexpr char kPageCall[] = "get_leaderboard_";
constexpr char kAmateurCache[] = "battle_leaderboard_cached_data_Amateur";
// The age at which a cached battle page counts as old. The tests step to just before and just
// after it, so it has to agree with the screen's own limit.
constexpr double kRefreshSeconds = 30;

// A veteran called Ann on an empty stage, logged in to the real server.
struct Leaderboards : testing::Test {
  // The order matters: the login needs the loaded profile, and the name can be set only after the
  // login has had its half second. The requests made so far are dropped at the end, so the tests
  // count from zero.
  Leaderboards() {
    ProfileManager::Instance().Initialize();
    NakamaManager::Instance().SetupSDK();
    phone.Wait(0.5);
    NakamaManager::Instance().UpdateUserDisplayName("Ann");
    stage = &engine::Scenes::PersistentRoot().AddChild("Stage");
    UIPopUpManager::AddTo(*stage);
    phone.Wait(0.2);
    phone.Http().requests.clear();
  }

  test::PhoneSetup Player() {
    // Gives the server the time at which the phone starts, so that both agree on the date.
    server.SetTime(std::chrono::system_clock::from_time_t(static_cast<std::time_t>(test::PhoneSetup().unixTime)));
    test::PhoneSetup setup = test::PhoneSetup::Blank();
    setup.serverUrl = server.Url();
    return test::Profile::Veteran({}, setup);
  }

  // Closes what was open first.
  void Open(const char* path, double wait = 0.3) {
    UIPopUpManager::Instance()->CloseNewestPopUp();
    UIPopUpManager::Instance()->CreatePopUp(path);
    phone.Wait(wait);
  }

  // From the top down, as "rank name score", with * for a medal. The pinned row comes last.
  std::vector<std::string> Rows() {
    auto rows = engine::Scenes::FindAll<UIPopUpLeaderboardUser>();
    // A larger y is higher up, so the descending sort gives the order in which the rows are read.
    std::ranges::sort(rows, std::greater{}, [](auto* row) { return row->GetNode().WorldPosition().y; });
    std::vector<std::string> lines;
    for (const UIPopUpLeaderboardUser* row : rows) {
      const auto text = [row](const char* name) {
        const engine::Node& label = *row->GetNode().Find(name);
        // A row with a medal hides its number, so an inactive label becomes the star.
        return label.IsActive() ? label.Get<ui::Text>()->GetText() : "*";
      };
      lines.push_back(text("Number") + " " + text("Name") + " " + text("Score"));
    }
    return lines;
  }

  // The tabs that show as the selected one, by their marker and their caption's colour.
  std::vector<std::string> SelectedTabs() {
    std::vector<std::string> selected;
    for (const UIButtonView* tab : engine::Scenes::FindAll<UIButtonView>()) {
      const engine::Node& node = tab->GetNode();
      const auto& caption = *node.Find("Caption")->Get<ui::Text>();
      // Both signs are required: a tab with only the marker or only the bright caption is left
      // out, and the comparison in the test fails.
      if (node.Find("On")->IsActive() && caption.GetColor() == style::kTextOnBright) {
        selected.push_back(caption.GetText());
      }
    }
    return selected;
  }

  // The battle ranking's own rule: the selected tab's card is cleared and its caption bright, every other card is drawn
  // as it is with a quiet caption, and the banner shows the selected mode's icon at its own size.
  std::vector<std::string> SelectedModeTabs(std::string_view modeIcon) {
    const engine::Node& screen = phone.Find<UI_PopUp_BattleRanking>().GetNode();
    // Names the missing part instead of following a null pointer. Fail must not return, as the
    // lambda has no reference to give back after it.
    const auto part = [&](const engine::Node& in, const char* name) -> const engine::Node& {
      if (const engine::Node* found = in.Find(name)) return *found;
      phone.Fail(std::string("The battle ranking has no ") + name);
    };
    const engine::Node& tabs = part(screen, "Tabs");
    std::vector<std::string> selected;
    for (int i = 0; i < tabs.ChildCount(); ++i) {
      const engine::Node& tab = part(tabs.Child(i), "Tab");
      const engine::Color card = part(tab, "Card").Get<ui::Image>()->GetColor();
      const ui::Text& caption = *part(tab, "Caption").Get<ui::Text>();
      // A fully transparent card marks the selected tab. White is the only other colour allowed,
      // so a half-changed card fails here and not just in the list of names.
      const bool isSelected = card == engine::Color{0, 0, 0, 0};
      EXPECT_TRUE(isSelected || card == engine::kWhite) << caption.GetText();
      EXPECT_EQ(caption.GetColor(), isSelected ? style::kTextOnBright : style::kQuietText) << caption.GetText();
      if (isSelected) selected.push_back(caption.GetText());
    }
    const ui::Image& icon = *part(screen, "Mode").Get<ui::Image>();
    EXPECT_EQ(icon.GetSprite(), kit::IconSprite(modeIcon));
    EXPECT_EQ(icon.GetNode().Size(), icon.GetSprite().Size());
    return selected;
  }

  int PageRequests() { return phone.Http().CountRequests(kPageCall); }
  bool SaysUnreachable() { return phone.ShowsPart("can't be reached"); }

  // A file that cannot be loaded and a text that is no page both come back as no value.
  static std::optional<LeaderboardData> Cached(const char* file) {
    return engine::FromJson<LeaderboardData>(
        engine::SaveFile::Load(file, ZBGameConfig::SaveSetting(), engine::FileSystem::kAnySize).value_or(""));
  }

  // The order of these members matters: Player() reads the server's address and sets its clock
  // while the phone is being built, so the server has to be declared first.
  test::TestServer server;
  test::Phone phone{Player()};
  engine::Node* stage = nullptr;
};

TEST_F(Leaderboards, TheAllTimeBoardSubmitsTheStarsAndShowsTheWorldAndTheCountry) {
  const std::string home = engine::Prefs::GetString(Constants::UserCountryCode);
  // The JP players must be foreign to the phone, or they would appear on the Local tab as well.
  ASSERT_NE(home, "JP");
  test::PutOnBoard(server, kAllTime, {"Far", 60, "JP"});
  test::PutOnBoard(server, kAllTime, {"Farther", 50, "JP"});
  test::PutOnBoard(server, kAllTime, {"Near", 40, home});
  Open(Path::UI_POPUP_LEADERBOARD);
  // Ann appears twice, once in the list at rank 4 and once in the pinned row. The pinned row shows
  // its number even where the list has a medal, as in "2 Ann 17" below.
  EXPECT_THAT(Rows(), ElementsAre("* Far 60", "* Farther 50", "* Near 40", "4 Ann 17", "4 Ann 17"));
  EXPECT_THAT(SelectedTabs(), ElementsAre("Global"));
  phone.Tap("Local");
  EXPECT_THAT(Rows(), ElementsAre("* Near 40", "* Ann 17", "2 Ann 17"));
  EXPECT_THAT(SelectedTabs(), ElementsAre("Local"));

  // From the cache, on Global again, and with the stars won since.
  ProfileManager::Instance().SetUser_StarCollected(55);
  Open(Path::UI_POPUP_LEADERBOARD);
  EXPECT_THAT(Rows(), ElementsAre("* Far 60", "* Ann 55", "* Farther 50", "4 Near 40", "2 Ann 55"));
  EXPECT_THAT(SelectedTabs(), ElementsAre("Global"));
  // One request for the world and one for the country, both from the first opening; neither the
  // tab nor the second opening adds any.
  EXPECT_EQ(PageRequests(), 2);
}

TEST_F(Leaderboards, TheAllTimeBoardOpensWithTheFifthStar) {
  ProfileManager::Instance().SetUser_StarCollected(4);
  Open(Path::UI_POPUP_LEADERBOARD);
  EXPECT_TRUE(phone.Shows("Coming soon") && phone.Shows("4/5"));
  EXPECT_THAT(Rows(), ElementsAre());
  // While the board is locked the server is not called at all, so no stars are submitted either.
  EXPECT_EQ(phone.Http().CountRequests("/v1/"), 0);
  EXPECT_EQ(engine::Prefs::GetInt(ZBPlayerPrefsDefine::CHECK_LEADERBOARD_LEVEL_PASSED), 0);

  ProfileManager::Instance().SetUser_StarCollected(5);
  Open(Path::UI_POPUP_LEADERBOARD);
  EXPECT_FALSE(phone.Shows("Coming soon"));
  EXPECT_THAT(Rows(), ElementsAre("* Ann 5", "1 Ann 5"));
  EXPECT_EQ(engine::Prefs::GetInt(ZBPlayerPrefsDefine::CHECK_LEADERBOARD_LEVEL_PASSED), 1);
}

TEST_F(Leaderboards, AStalledServerIsGivenUpAfterFiveSecondsAndTriedAgainAtTheNextOpening) {
  phone.Http().On(kPageCall, Answer{.kind = Answer::Kind::Stall});
  // Just short of the five seconds; the next wait goes to 5.2.
  Open(Path::UI_POPUP_LEADERBOARD, 4.8);
  EXPECT_TRUE(phone.Shows("Loading"));
  phone.Wait(0.4);
  EXPECT_TRUE(SaysUnreachable());
  // Only the pinned row is left, with rank 0 because no page has told the real one.
  EXPECT_THAT(Rows(), ElementsAre("0 Ann 17"));
  // The failure must not be stored, or the next opening would take it for a page.
  EXPECT_FALSE(Cached(Path::LEADERBOARD_CACHED_DATA));

  phone.Http().ClearScripts();
  Open(Path::UI_POPUP_LEADERBOARD);
  EXPECT_FALSE(SaysUnreachable());
  EXPECT_THAT(Rows(), ElementsAre("* Ann 17", "1 Ann 17"));
}

TEST_F(Leaderboards, TheBattleRankingHasABoardForEachModeAndKeepsItsTab) {
  test::PutOnBoard(server, kAmateur, {"Bob", 30});
  test::PutOnBoard(server, kProfessional, {"Cy", 70});
  // The points go to the Amateur board alone, which is why the Professional tab shows Ann unranked
  // with 0 further down.
  ProfileManager::Instance().NakamaSubmitBattlePoint(BattleMode::Amateur, 10, 10, true, false);
  phone.Wait(0.1);
  Open(Path::UI_POPUP_BATTLE_RANKING);
  EXPECT_THAT(Rows(), ElementsAre("* Bob 30", "* Ann 10", "2 Ann 10"));
  EXPECT_THAT(SelectedModeTabs("music_note"), ElementsAre("Amateur"));
  phone.Tap("SuperStar");
  EXPECT_TRUE(phone.ShowsPart("Nobody has battled"));
  EXPECT_THAT(SelectedModeTabs("star"), ElementsAre("SuperStar"));
  phone.Tap("Professional");
  phone.Tap("Back");
  EXPECT_FALSE(phone.Shows("Battle ranking"));
  // Professional was selected when the screen closed, and it has to be selected again on a newly
  // created screen.
  Open(Path::UI_POPUP_BATTLE_RANKING);
  EXPECT_THAT(Rows(), ElementsAre("* Cy 70", "??? Ann 0"));
  EXPECT_THAT(SelectedModeTabs("whatshot"), ElementsAre("Professional"));
  phone.Press(engine::Key::Back);
  EXPECT_FALSE(phone.Shows("Battle ranking"));
}

TEST_F(Leaderboards, AModeWhoseRequestFailedDoesNotShowAnotherModesRows) {
  test::PutOnBoard(server, kAmateur, {"Bob", 30});
  // Open is not used here because its wait would let all three pages arrive. The error is scripted
  // once the first request, the Amateur one, is already out, so that page succeeds and the later
  // ones fail.
  UIPopUpManager::Instance()->CreatePopUp(Path::UI_POPUP_BATTLE_RANKING);
  phone.WaitUntil([this] { return PageRequests() == 1; });
  phone.Http().On(kPageCall, Answer{.status = 500});
  phone.WaitFor("Bob");
  phone.Tap("Professional");
  EXPECT_FALSE(phone.Shows("Bob"));
  EXPECT_TRUE(SaysUnreachable());

  // One file of three is no cache.
  phone.Http().ClearScripts();
  Open(Path::UI_POPUP_BATTLE_RANKING);
  // Three requests from the first opening and three from this one: with the Amateur page alone in
  // the cache, all modes are asked for again.
  EXPECT_EQ(PageRequests(), 6);
  EXPECT_FALSE(SaysUnreachable());
}

TEST_F(Leaderboards, AnOldCacheIsShownAtOnceAndRefreshedEvenAfterTheScreenIsGone) {
  test::PutOnBoard(server, kAmateur, {"Bob", 30});
  Open(Path::UI_POPUP_BATTLE_RANKING);
  test::PutOnBoard(server, kAmateur, {"Cy", 70});
  // 27 seconds and the short waits stay under the limit, so the second opening is served from the
  // cache and the count stays at 3.
  phone.SkipAhead(kRefreshSeconds - 3);
  Open(Path::UI_POPUP_BATTLE_RANKING);
  EXPECT_EQ(PageRequests(), 3);

  phone.SkipAhead(3);
  // One frame is enough to draw the cached rows but not for the answer, so Cy is not there yet.
  Open(Path::UI_POPUP_BATTLE_RANKING, test::Phone::kFrame);
  EXPECT_THAT(Rows(), ElementsAre("* Bob 30", "??? Ann 0"));
  // Takes the popup away while its request is still on the way. The answer must be stored all the
  // same, which the two players in the file prove.
  stage->Destroy();
  phone.Wait(0.3);
  EXPECT_EQ(Cached(kAmateurCache).value().players.size(), 2);
}

TEST_F(Leaderboards, ACacheThatIsNoPageCountsAsMissing) {
  Open(Path::UI_POPUP_LEADERBOARD);
  // These are saved with the right settings, so the file opens and only its content is wrong: no
  // text, no JSON, JSON that is no object, and a field of the wrong type.
  for (const char* text : {"", "nonsense", "[1]", "null", R"({"players": 3})"}) {
    SCOPED_TRACE(text);
    engine::SaveFile::Save(Path::LOCAL_LEADERBOARD_CACHED_DATA, text, ZBGameConfig::SaveSetting());
    phone.Http().requests.clear();
    Open(Path::UI_POPUP_LEADERBOARD);
    // Spoiling the Local file alone makes both pages be fetched again.
    EXPECT_EQ(PageRequests(), 2);
    EXPECT_TRUE(Cached(Path::LOCAL_LEADERBOARD_CACHED_DATA));
  }
}

TEST_F(Leaderboards, AnUnreadableBattleCacheIsLoggedWithItsReasonAndFetchedAfresh) {
  constexpr char kFile[] = "battle_leaderboard_cached_data_Professional";
  const engine::SaveSettings settings = ZBGameConfig::SaveSetting();
  // Each case breaks the load at a different stage: no file, no save format, the wrong password,
  // the wrong key. The reason in the log has to tell them apart.
  const struct {
    std::function<void()> spoil;
    const char* reason;
  } cases[] = {
      {[&] { engine::SaveFile::Delete(kFile); }, "is missing"},
      {[&] { engine::Files::Write(kFile, "{}"); }, "is not a save file"},
      {[&] { engine::SaveFile::Save(kFile, "{}", {.Password = settings.Password + "?"}); },
       "is damaged, or sealed with another password"},
      {[&] { engine::SaveFile::Save(kFile, "{}", {.Password = settings.Password, .Key = "Other"}); },
       "holds no text under the key MyData"},
  };
  // Fills all three caches first, so that in each round the spoiled file is the only bad one.
  Open(Path::UI_POPUP_BATTLE_RANKING);
  for (const auto& [spoil, reason] : cases) {
    SCOPED_TRACE(reason);
    spoil();
    phone.Http().requests.clear();
    Open(Path::UI_POPUP_BATTLE_RANKING);
    EXPECT_THAT(phone.LogLines(), testing::Contains(fmt::format("Get data cached failed: {} {}", kFile, reason)));
    // The two good files do not count without the third, so every mode is fetched again.
    EXPECT_EQ(PageRequests(), 3);
  }
}

TEST_F(Leaderboards, AFailedSaveKeepsTheGoodCopyAndIsTriedOnceMore) {
  test::PutOnBoard(server, kAmateur, {"Bob", 30});
  phone.Wait(2);
  // Only one write fails, so a file can be there afterwards only if the save was tried again.
  phone.Files().failingWrites = 1;
  Open(Path::UI_POPUP_BATTLE_RANKING);
  ASSERT_TRUE(Cached(kAmateurCache));

  test::PutOnBoard(server, kAmateur, {"Cy", 70});
  // From here every write fails, the second try included.
  phone.Files().full = true;
  phone.SkipAhead(kRefreshSeconds);
  Open(Path::UI_POPUP_BATTLE_RANKING);
  EXPECT_EQ(PageRequests(), 6);
  // The new page with Bob and Cy did arrive, but the file still holds the one with Bob alone: a
  // failed save must leave the old file whole.
  EXPECT_EQ(Cached(kAmateurCache).value().players.size(), 1);
  EXPECT_TRUE(phone.Shows("Bob"));
}

TEST_F(Leaderboards, ARowRankedBelowOneHasNoMedal) {
  test::PutOnBoard(server, kAmateur, {"Bob", 30});
  Open(Path::UI_POPUP_BATTLE_RANKING);
  for (const auto& [rank, line] : {std::pair{0, "0 Odd 7"}, {-1, "??? Odd 7"}}) {
    phone.Find<UIPopUpLeaderboardUser>().SetData({.username = "Odd", .score = 7, .rank = rank}, false, false);
    EXPECT_THAT(Rows(), testing::Contains(line));
  }
}

}  // namespace
}  // namespace sonarra
