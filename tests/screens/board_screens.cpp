/*
 * Takes pictures of the leaderboards and the battle chat. Boards are filled straight on the test
 * server, before the phone opens the page that reads them. Two further tests open the rank tab
 * with no test server, and differ only in the player's profile.
 */
#include "backend/constants.h"
#include "battle/pvp_constant.h"
#include "core/config/scene_id.h"
#include "screens/screens.h"
#include "support/battle.h"
#include "support/boards.h"
#include "support/profiles.h"

namespace test {
namespace {

// Each player scores a fourteenth of the top score less than the one before, rounded by integer
// division. From 78 the scores run 78, 73, 67 and so on to 78 - 9 * 78 / 14 = 28, so all ten stay
// above zero.
void FillBoard(const TestServer& server, const std::string& board, int topScore) {
  const std::pair<const char*, const char*> players[] = {
      {"Mika", "JP"}, {"WWWWWWWWWWWWW", "BR"}, {"Amara", "NG"},  {"Jonas", "DE"},  {"Sofia", "IT"}, {"Ravi", "IN"},
      {"Noor", ""},   {"Theo", "FR"},          {"Minjun", "KR"}, {"Olivia", "AU"},
  };
  int look = 0;
  for (const auto& [name, country] : players) {
    PutOnBoard(server, board, {name, topScore - look * topScore / 14, country, look});
    ++look;
  }
}

void OpenRankTab(Phone& phone) {
  phone.WaitForScene(sonarra::SceneID::MenuHome);
  phone.Tap("RANK");
  phone.Wait(1);
}

}  // namespace

TEST(Boards, AllTime) {
  TestServer server{TestServer::Storage::Built};
  FillBoard(server, sonarra::Constants::LeaderboardAllTimeID, 78);
  Phone phone{ForScreens(Duellist(server, 1))};
  OpenRankTab(phone);
  Shoot(phone, "rank");
}

TEST(Boards, ComingSoon) {
  Phone phone{ForScreens(Profile::AfterTutorial())};
  OpenRankTab(phone);
  Shoot(phone, "rank_coming_soon");
}

TEST(Boards, Unreachable) {
  Phone phone{ForScreens(Profile::Veteran())};
  OpenRankTab(phone);
  Shoot(phone, "rank_unreachable");
}

TEST(Boards, BattleRanking) {
  Arena arena{ForScreens};
  FillBoard(arena.server, "leaderboard_ranking_Amateur", 12460);
  arena.phone.Tap("Ranking");
  arena.phone.Wait(1);
  Shoot(arena.phone, "battle_ranking");
  // Only the Amateur board was filled, so this one shows the empty state.
  arena.phone.Tap("SuperStar");
  arena.phone.Wait(0.3);
  Shoot(arena.phone, "battle_ranking_empty");
}

TEST(Boards, Chat) {
  Arena arena{ForScreens};
  Phone& phone = arena.phone;
  arena.Battle(812, 750);
  phone.Tap("Chat");
  phone.Wait(0.5);
  Shoot(phone, "chat_messages");
  phone.Tap("Emoji");
  phone.Wait(0.3);
  Shoot(phone, "chat_emoji");
  phone.Tap("Emoji3");
  // The rival's message follows the phone's own emoji at once, so one wait serves for both.
  arena.rival->RaiseEvent(sonarra::PvPConstant::EventCode_SendMessage, std::vector{0, 9}, {}, {});
  phone.Wait(0.6);
  Shoot(phone, "chat_bubbles");
}

}  // namespace test
