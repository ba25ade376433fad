/*
 * Plays battles between two whole games joined by one test server, and one battle against the
 * computer, from the search for an opponent to the result. Bots press the tiles; `PlayUntil`
 * advances both games in turn until a condition holds, and the limits and holds set on the bots
 * decide who wins. What one phone shows is then compared with what the other one scored. Both
 * games run in one process, so the readers in `Player` call `App` before they touch a manager or a
 * static.
 */
#include "support/battle.h"

#include <gtest/gtest.h>

#include "battle/stage/battle_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/config/scene_id.h"
#include "core/profile/profile_manager.h"
#include "engine/frame_time.h"
#include "gameplay/run/sonarra_game_play.h"
#include "gameplay/sound/sound_manager.h"
#include "support/bot.h"

namespace test {
namespace {

using namespace sonarra;

// Points of a perfect press. A score above this times the tiles played must include points for
// holds.
constexpr int kPerfect = 3;

// A whole game with its tiles, and the fingers that play it.
struct Player : BattlePhone {
  Player(const TestServer& server, std::uint64_t seed) : BattlePhone(Duellist(server, seed), Tiles::Real) {}

  int RunScore() {
    App();
    return GameManager::Instance().Song_CurrentScore;
  }
  int TilesPlayed() {
    App();
    return *SonarraGamePlay::NumTileConsumed;
  }
  int OwnBar() { return Bar(0); }
  int OpponentsBar() { return Bar(1); }
  // Entry 0 of the stats is the player's own, entry 1 the opponent's.
  int Bar(int index) {
    App();
    return PhotonPlayerModel::LoadBattleStats().at(index).Score;
  }
  bool IsOnResult() { return Scene() == SceneID::BattleResult; }
  bool ShowsScores(int one, int other) { return Shows(std::to_string(one)) && Shows(std::to_string(other)); }

  Bot bot{*this};
};

struct Duel : testing::Test {
  Duel() {
    ann.Link(bob);
    ann.FindMatch();
    bob.FindMatch();
  }

  void WaitForCountdown() {
    for (Player* player : {&ann, &bob}) player->WaitForScene(SceneID::MainGame);
    EXPECT_EQ(ann.SongID(), bob.SongID());
  }

  // Ann's bot runs the loop and asks the lambda again and again; while the condition fails, each
  // question gives Bob's bot one move. Neither gets far ahead of the other.
  void PlayUntil(const std::function<bool()>& condition) {
    ann.bot.PlayUntil([&] {
      if (condition()) return true;
      bob.bot.Move();
      return false;
    });
  }

  // Declared before the players, so it is destroyed after them.
  TestServer server{TestServer::Storage::Built};
  Player ann{server, 1};
  Player bob{server, 2};
};

TEST_F(Duel, TwoPlayersPlaySettleChatReduelAndFindThemselvesOnTheBoard) {
  // Both press every tile perfectly, but only Ann holds the long ones.
  WaitForCountdown();
  bob.bot.holds = false;
  PlayUntil([this] { return ann.RunScore() > kPerfect * ann.TilesPlayed(); });
  EXPECT_EQ(ann.OwnBar(), ann.RunScore()) << "a hold's points show in the frame it is completed";
  // Waits until Ann's hold points have reached Bob's phone. Bob holds nothing, so his own bar is
  // exactly 3 a tile, 30 after ten.
  PlayUntil([this] { return bob.OpponentsBar() > kPerfect * ann.TilesPlayed(); });
  EXPECT_EQ(bob.OwnBar(), kPerfect * bob.TilesPlayed());
  EXPECT_GT(ann.OpponentsBar(), 0);
  EXPECT_TRUE(ann.Shows(std::to_string(ann.OpponentsBar())) && bob.Shows(std::to_string(bob.OpponentsBar())));

  // Both miss the same tile, so the holds decide.
  ann.bot.tileLimit = bob.bot.tileLimit = std::max(ann.TilesPlayed(), bob.TilesPlayed()) + 4;
  PlayUntil([this] { return ann.IsOnResult() && bob.IsOnResult(); });
  ann.WaitFor("VICTORY", 1);
  bob.WaitFor("DEFEAT", 1);
  for (Player* player : {&ann, &bob}) EXPECT_TRUE(player->ShowsScores(ann.RunScore(), bob.RunScore()));
  EXPECT_EQ(ann.Points(), 10);
  EXPECT_EQ(bob.Points(), 3);

  bob.Tap("Chat");
  bob.Tap("Well played!");
  ann.WaitFor("Well played!", 1);

  // This time Ann misses early, and Bob's run is stopped for him once he is past her.
  bob.Tap("Re-Duel");
  ann.Tap("Agree");
  WaitForCountdown();
  ann.bot.tileLimit = 6;
  bob.bot.tileLimit = std::numeric_limits<int>::max();
  PlayUntil([this] { return bob.CanTap("See result"); });
  EXPECT_TRUE(ann.IsOnResult() && ann.ShowsPart("Updating Score"));
  // Noted before the wait: the score Ann's phone shows for Bob must be the one at which he was
  // stopped.
  const int stoppedAt = bob.RunScore();
  bob.Wait(3);
  bob.Tap("See result");
  bob.WaitFor("VICTORY", 1);
  ann.WaitFor("DEFEAT", 1);
  EXPECT_TRUE(ann.ShowsScores(ann.RunScore(), stoppedAt));

  constexpr int kBoardNameLength = 12;
  for (Player* player : {&ann, &bob}) {
    // A win brings 10 points and a loss 3, so after one of each both have 13, and the board shows
    // that at least twice.
    EXPECT_EQ(player->Points(), 13);
    player->Tap("Rank");
    player->WaitFor(ann.Name().substr(0, kBoardNameLength), 6);
    player->WaitFor(bob.Name().substr(0, kBoardNameLength), 1);
    EXPECT_GE(std::ranges::count(player->Texts(), "13"), 2);
    player->Tap("Back");
  }
}

TEST_F(Duel, AWinThatComesDuringTheCrownOfferEndsTheBattleOnce) {
  WaitForCountdown();
  bob.bot.holds = false;
  PlayUntil([this] { return ann.bot.Game()->CurrentGameStage == SonarraGamePlay::GameStage::Paused; });
  ann.bot.PlayToCrownOffer();
  bob.bot.PlayToCrownOffer();
  bob.Tap("No");
  ann.WaitUntil([this] { return ann.CanTap("See result"); });
  // The offer under it lapses meanwhile.
  ann.Wait(15);
  // The win came while Ann's own crown offer was open. Neither the offer nor its lapse may count
  // the battle again.
  ann.Tap("See result");
  ann.WaitFor("VICTORY", 1);
  bob.WaitFor("DEFEAT", 1);
  EXPECT_EQ(ann.Points(), 10);
  EXPECT_EQ(ann.Battles(), 1);
}

TEST_F(Duel, WhoQuitsInTheSongCanPlayAloneWhileTheOtherPlaysOn) {
  WaitForCountdown();
  PlayUntil([this] { return bob.TilesPlayed() >= 10; });
  bob.Tap("Quit");
  // Ann wins although her own run ends in a fail, as Bob has already left; his battle isn't
  // counted at all.
  ann.bot.FailAfter(20);
  ann.WaitFor("VICTORY");
  EXPECT_EQ(ann.Points(), 10);
  EXPECT_EQ(bob.Battles(), 0);

  bob.bot.Open(bob.SongID());
  bob.bot.TapStart();
  bob.bot.PlayTiles(10);
  EXPECT_FALSE(bob.Shows("Quit"));
}

TEST(ComputerBattle, IsPlayedToTheLastCrownAndWon) {
  TestServer server{TestServer::Storage::Built};
  Player player{server, 1};
  // Having lost its only battle against the computer, the player is to win this one.
  UserDataModel& user = ProfileManager::Instance().UserData;
  user.TotalBotMatch = user.TotalMatch = 1;
  player.FindMatch();
  player.WaitForSong();
  // What an opponent on the result screen allows for a run like this one.
  const double longest = SonarraGamePlay::LongestRun(SoundManager::Instance().GetCurrentSongLength());
  const double startedAt = engine::Time::Now();

  player.bot.PlayToCrownOffer();
  EXPECT_GT(player.OpponentsBar(), 0);
  EXPECT_LT(player.OpponentsBar(), player.RunScore());
  player.Tap("Play");
  player.bot.PlayUntil([&] { return player.IsOnResult(); });
  EXPECT_LT(engine::Time::Now() - startedAt, longest);
  EXPECT_EQ(GameManager::Instance().Song_CurrentStar, SonarraGamePlay::MAX_SONG_STAR);
  player.WaitFor("VICTORY");
  EXPECT_TRUE(player.ShowsScores(player.RunScore(), player.OpponentsBar()));
  EXPECT_EQ(player.Points(), 10);

  // An ad may cover the result, so it is closed if there is one.
  if (player.CanTap("CloseAd")) player.Tap("CloseAd");
  player.Tap("Home");
  player.WaitForScene(SceneID::MenuHome);
  EXPECT_FALSE(player.InRoom());
}

}  // namespace
}  // namespace test
