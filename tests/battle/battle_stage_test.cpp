/*
 * Drives the battle stage from the matched screen to the end of the song: when the tiles start,
 * how scores travel, how the bars react, and how a pause, a quit or a dead server ends it.
 * WatchTiles replaces the tile game with a log of start and pause calls; the rest is read from the
 * phone's screen and from what the rival sees in the room. BattleManager has to exist before
 * WatchTiles or EmojiOf looks for it, so tests first reach the versus screen or the song. One test
 * runs outside the fixture, with the real tiles.
 */
#include <gtest/gtest.h>

#include "battle/pvp_constant.h"
#include "battle/stage/battle_manager.h"
#include "core/catalogue/song_data_model.h"
#include "core/config/scene_id.h"
#include "engine/data/prefs.h"
#include "engine/frame_time.h"
#include "engine/tween/animator.h"
#include "home/cosmetics/cosmetic_catalogues.h"
#include "support/battle.h"

namespace sonarra {
namespace {

// Notes what the display asks of the tile game.
struct TileGameLog : engine::Object {
  void StartGame(float /*startTime*/) { starts.push_back(engine::Time::Now()); }
  void PauseGame() { ++pauses; }

  std::vector<double> starts;
  int pauses = 0;
};

struct BattleStage : testing::Test, test::Arena {
  void WatchTiles() { phone.Find<BattleManager>().SetGamePlayController(tiles); }

  // Reads the score from the rival's side of the room, so it shows what was really sent and not
  // what the phone holds. The phone must still be in the room, since Opponent is empty once it has
  // left.
  std::optional<int> PublishedScore() { return rival->Opponent()->Get<int>(PvPConstant::CustomPlayer_Score); }

  // The emoji's number, or nothing when none shows.
  std::string EmojiOf(std::string_view bar) {
    std::vector<engine::Animator*> shown;
    phone.Find<BattleManager>().GetNode().Find(bar)->Find("Emoji")->CollectActive(shown);
    return shown.empty() ? "" : shown.front()->CurrentSkin();
  }

  // IsBattleOnline is static and outlives the scene, so it has to be cleared on the way out or the
  // next song would still count as a battle.
  void ExpectHomeWithNothingPaid() {
    phone.WaitForScene(SceneID::MenuHome, 1);
    EXPECT_FALSE(BattleManager::IsBattleOnline);
    EXPECT_FALSE(Realtime::Client().IsConnected());
    EXPECT_EQ(phone.Battles(), 0);
  }

  TileGameLog tiles;
};

TEST_F(BattleStage, TheSongStartsAfterTheVersusScreenAndTheCountdown) {
  phone.FindMatch();
  rival.emplace(server).Ready();
  phone.WaitFor("MATCHED!");
  const double shownAt = engine::Time::Now();
  // The log has to be in place before the countdown ends, or the start would go unrecorded.
  WatchTiles();
  // Longer than the 6.5 seconds to the start, so that a second start would be caught too.
  phone.Wait(8);
  ASSERT_EQ(tiles.starts.size(), 1u);
  EXPECT_NEAR(tiles.starts[0] - shownAt, 6.5, 0.1);
  EXPECT_FALSE(phone.Shows("MATCHED!"));
}

TEST_F(BattleStage, ScoresGoOutAtMostEveryOneAndAHalfSecondsAndTheLastAlwaysDoes) {
  StartBattle();
  phone.Score(3);
  EXPECT_EQ(PublishedScore(), 3);
  // After 1.3 seconds the 6 is held back; 0.3 more makes 1.6, past the limit of 1.5, and the 9
  // goes out at once.
  phone.Wait(1.3);
  phone.Score(6);
  EXPECT_EQ(PublishedScore(), 3);
  phone.Wait(0.3);
  phone.Score(9);
  EXPECT_EQ(PublishedScore(), 9);

  rival->Score(77);
  // This follows the 9 without a pause, so the final score has to go out regardless of the
  // interval.
  phone.Finish(12);
  EXPECT_EQ(PublishedScore(), 12);
  EXPECT_TRUE(
      engine::Prefs::GetString(PvPConstant::BattleStats)
          .ends_with(R"({"Name":"Rival","AvatarID":1,"FrameID":1,"TotalPoint":42,"Score":77,"IsFinished":false}])"));
}

TEST_F(BattleStage, ValuesOfTheWrongTypeAndResetsAreIgnored) {
  StartBattle();
  rival->Score(55);
  rival->Set({{PvPConstant::CustomPlayer_Score, std::string("many")}, {PvPConstant::CustomPlayer_IsFinished, 1}});
  // Both types are right here, yet the 66 must not replace the 55: an update that sets the
  // finished flag to false counts as a reset.
  rival->Set({{PvPConstant::CustomPlayer_Score, 66}, {PvPConstant::CustomPlayer_IsFinished, false}});
  rival->Set({{PvPConstant::CustomPlayer_Score, true}, {PvPConstant::CustomPlayer_IsFinished, std::string("yes")}});
  rival->Set({{PvPConstant::CustomPlayer_AvatarID, -7}, {PvPConstant::CustomPlayer_Name, 5}});
  phone.Score(100);
  phone.Wait(0.3);
  EXPECT_TRUE(phone.Shows("55"));
  EXPECT_FALSE(phone.Shows("YOU WIN!"));
  // Had any of the finished values been taken as true, the phone would settle now instead of
  // waiting.
  phone.Finish(100);
  phone.Wait(2);
  EXPECT_TRUE(phone.ShowsPart("Updating Score"));
}

TEST_F(BattleStage, ABarReactsToTheLeadWithPausesInBetween) {
  StartBattle();
  // The wait comes before the score, so the result is the emoji right after that score. The
  // seconds add up over the calls: the "6" shows about 10.2 seconds after the "18", and the "12"
  // about 5.1 after the "6".
  const auto after = [&](double seconds, int score) {
    phone.Wait(seconds);
    phone.Score(score);
    return EmojiOf("LocalBar");
  };
  EXPECT_EQ(after(0, 10), "18");
  EXPECT_EQ(after(5.1, 11), "");
  EXPECT_EQ(after(5.1, 12), "6");
  rival->Score(500);
  EXPECT_EQ(after(4, 13), "");
  EXPECT_EQ(after(1.1, 14), "12");
  EXPECT_EQ(after(10.1, 15), "");
  EXPECT_EQ(after(5.1, 16), "9");
}

TEST_F(BattleStage, PassingAFinishedOpponentWinsEarlyAndOnce) {
  StartBattle();
  WatchTiles();
  rival->Finish(500);
  // Drawing level is not passing: at 500 to 500 the win must not show, and 501 brings it.
  phone.Score(500);
  phone.Wait(1.6);
  EXPECT_TRUE(phone.Shows("K.O."));
  EXPECT_FALSE(phone.Shows("YOU WIN!"));

  phone.Score(501);
  phone.WaitFor("YOU WIN!", 0.3);
  EXPECT_FALSE(phone.CanTap("See result"));
  // Ends the song a second time while the early win is already under way. The single pause counted
  // below shows that the ending ran once.
  phone.Find<BattleManager>().FinshBattleOnline();
  phone.Wait(1.6);
  // Points made after the win still count, and the result screen shows 504.
  phone.Score(504);
  phone.Wait(2);
  EXPECT_EQ(tiles.pauses, 1);
  ASSERT_TRUE(phone.CanTap("See result"));

  phone.Tap("See result");
  phone.WaitFor("VICTORY", 1);
  EXPECT_TRUE(phone.Shows("504"));
  EXPECT_EQ(phone.Points(), 10);
}

TEST_F(BattleStage, AShortPauseIsSurvivedAndALongOneIsNot) {
  StartBattle();
  // The rival scores during the pause, with the length as its score, so "29" on the screen proves
  // that the phone caught up after resuming.
  const auto pauseFor = [&](double seconds) {
    phone.Pause();
    phone.SkipAhead(seconds);
    rival->Score(static_cast<int>(seconds));
    phone.Resume();
    phone.Step();
  };
  pauseFor(29);
  EXPECT_TRUE(phone.Shows("29"));
  EXPECT_TRUE(rival->Opponent());

  pauseFor(31);
  phone.WaitFor("Connection Lost", 0.3);
  EXPECT_FALSE(rival->Opponent());
  phone.Tap("Close");
  ExpectHomeWithNothingPaid();
}

TEST_F(BattleStage, TheServerDyingInTheSongLeadsHome) {
  StartBattle();
  phone.Score(30);
  server.Stop();
  // Even a song that ends normally after the loss must lead to the message and not to a result.
  phone.Find<BattleManager>().FinshBattleOnline();
  phone.WaitFor("Connection Lost", 1);
  phone.Tap("Rematch");
  ExpectHomeWithNothingPaid();
}

TEST_F(BattleStage, TheServerDyingBeforeTheSongLeadsHomeToo) {
  phone.FindMatch();
  rival.emplace(server).Ready();
  phone.WaitFor("MATCHED!");
  WatchTiles();
  server.Stop();
  // Runs past the 6.5 seconds at which the tiles would have started.
  phone.Wait(8);
  EXPECT_TRUE(tiles.starts.empty());
  phone.Tap("Rematch");
  ExpectHomeWithNothingPaid();
}

TEST_F(BattleStage, QuittingLeavesTheRoomAndGoesHome) {
  StartBattle();
  phone.Tap("Quit");
  EXPECT_FALSE(rival->Opponent());
  ExpectHomeWithNothingPaid();
}

TEST(BattleDisplay, TheSongCardAndThePickerStayUntilTheSongStarts) {
  // The fixture's Arena takes no arguments, so this test builds its own. std::identity returns the
  // phone's setup unchanged.
  test::Arena arena(std::identity{}, test::Tiles::Real);
  auto& [server, phone, rival] = arena;
  phone.FindMatch();
  rival.emplace(server).Ready();
  phone.WaitFor("MATCHED!");
  phone.Wait(3);  // the versus screen is gone, and the countdown runs
  const std::string song = (*BattleManager::CurrentSongData)->Name;
  const std::string theme = ThemesInGameDatabase::Instance().ListThemes[1].Name;
  EXPECT_TRUE(phone.Shows(song));
  EXPECT_TRUE(phone.CanTap(theme));
  // Only the button that reopens the picker goes, and the card's Home, which the score bars cover.
  EXPECT_FALSE(phone.CanTap("Open"));
  EXPECT_FALSE(phone.CanTap("Home"));

  // About 3.5 of the 6.5 seconds before the start are left, so 5 are enough.
  phone.WaitUntil([&] { return !phone.Shows(song); }, 5);
  phone.Wait(0.5);
  EXPECT_FALSE(phone.Shows(theme));
}

}  // namespace
}  // namespace sonarra
