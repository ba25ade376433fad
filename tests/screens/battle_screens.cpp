/*
 * Takes pictures of the battle screens from the tab to the result. An Arena joins a server, a
 * phone and a scripted rival, and the tests steer the outcome by choosing when the rival scores or
 * finishes. Where the song itself is in the picture, a bot plays real tiles; otherwise the scores
 * are set directly.
 */
#include "core/config/zb_player_prefs_define.h"
#include "engine/data/prefs.h"
#include "screens/screens.h"
#include "support/battle.h"
#include "support/bot.h"
#include "support/profiles.h"

namespace test {
namespace {

void Settle(Phone& phone, const std::string& name) {
  phone.Wait(0.8);
  Shoot(phone, name);
}

TEST(Battle, Tab) {
  Arena arena(ForScreens);
  Phone& phone = arena.phone;
  Settle(phone, "battle_tab");
  phone.Tap("Rules");
  Settle(phone, "battle_rules");
  phone.Tap("Got it");
  phone.Tap("Change");
  phone.Tap("SuperStar");
  Settle(phone, "battle_modes");
}

TEST(Battle, LockedTab) {
  BattlePhone phone(ForScreens(Profile::AfterTutorial()));
  Settle(phone, "battle_tab_locked");
}

TEST(Battle, FromLobbyToReduel) {
  Arena arena(ForScreens, Tiles::Real);
  auto& [server, phone, rival] = arena;
  // Without this flag the phone counts as one that has yet to finish its first battle.
  engine::Prefs::DeleteKey(sonarra::ZBPlayerPrefsDefine::IS_FINISH_FIRST_BATTLE);
  phone.FindMatch();
  Settle(phone, "battle_lobby");
  // The rival is created only now, so the lobby picture shows the phone still waiting.
  rival.emplace(server).Ready();
  phone.WaitFor("MATCHED!");
  Settle(phone, "battle_versus");
  // Together with the 0.8 seconds in Settle, this lands 3.1 seconds after the match was found.
  phone.Wait(2.3);
  Shoot(phone, "battle_countdown");

  Bot bot{phone};
  bot.PlayTiles(1);
  Shoot(phone, "battle_first_tile");
  bot.PlayTiles(30);
  rival->Score(64);
  // Playing two more tiles gives the rival's score time to arrive before the picture.
  bot.PlayTiles(2);
  Shoot(phone, "battle_song");
  rival->Finish(70);
  bot.PlayTiles(2);
  Shoot(phone, "battle_passed");
  bot.PlayUntil([&arena] { return arena.phone.CanTap("See result"); });
  Settle(phone, "battle_early_win");
  phone.Tap("See result");
  Settle(phone, "battle_first");
  phone.Tap("Close");
  Settle(phone, "battle_victory");
  rival->AskForReduel();
  Settle(phone, "battle_reduel_offer");
  phone.Tap("Agree");
  Settle(phone, "battle_reduel_lobby");
}

TEST(Battle, CrownOffer) {
  Arena arena(ForScreens, Tiles::Real);
  arena.StartBattle();
  arena.rival->Score(310);
  Bot{arena.phone}.PlayToCrownOffer();
  Settle(arena.phone, "battle_crown_offer");
}

TEST(Battle, WaitingThenDefeat) {
  Arena arena(ForScreens);
  auto& [server, phone, rival] = arena;
  arena.StartBattle();
  // The rival has scored but not finished when the phone ends on 312, which leaves the phone
  // waiting. The final 1204 then decides the defeat.
  rival->Score(640);
  phone.Finish(312);
  Settle(phone, "battle_waiting");
  phone.Tap("Rematch");
  Settle(phone, "battle_notice");
  phone.Tap("Close");
  rival->Finish(1204);
  Settle(phone, "battle_defeat");
}

TEST(Battle, Draw) {
  Arena arena(ForScreens);
  arena.Battle(500, 500);
  Settle(arena.phone, "battle_draw");
}

}  // namespace
}  // namespace test
