/*
 * Drives a simulated phone through the battle tab: the locked tab, the modes, the search in the
 * lobby, the ways a search ends, and the step into the battle scene. The fixture holds a server,
 * the phone and a rival that exists only once a test creates it. Whoever enters the room first is
 * its master and gives the start, so the order of `rival.emplace` and `FindMatch` decides which
 * side is under test. Time passes only through the phone's waits, and the singletons read in
 * between show the phone's state.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "battle/matchmaking/launcher_manager.h"
#include "battle/matchmaking/ui_pop_up_lobby.h"
#include "battle/pvp_constant.h"
#include "battle/stage/battle_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/config/scene_id.h"
#include "core/profile/profile_manager.h"
#include "engine/data/prefs.h"
#include "support/battle.h"
#include "support/fake_device.h"
#include "support/fake_http.h"
#include "support/profiles.h"

namespace sonarra {
namespace {

using test::FakeHttp;

constexpr const char* kLobby = "Finding an opponent";

struct Matchmaking : testing::Test, test::Arena {
  void SlowDownloads(double seconds) {
    // The handler serves the real file and changes only how long it takes. It runs after this
    // method has returned, so `seconds` is captured by value.
    phone.Http().On("/Music/", [=, this](const engine::HttpRequest& request) {
      // The part of the address from "Music/" on is the path below the storage folder, so a
      // request ending in /Music/a.x reads storageDir/Music/a.x.
      std::ifstream file(server.Options().storageDir / request.url.substr(request.url.find("Music/")));
      return FakeHttp::Answer{.body = {std::istreambuf_iterator<char>(file), {}}, .seconds = seconds};
    });
  }

  // Fits failures that come at once and those that use up the countdown, since 31 seconds outlast
  // the longest search of 30. The short wait afterwards lets the lobby close and the connection
  // end before both are checked.
  void ExpectFailure(const std::string& reason) {
    phone.WaitFor("Matching Failed", 31);
    phone.Wait(0.1);
    EXPECT_FALSE(phone.Shows(kLobby));
    EXPECT_FALSE(Realtime::Client().IsConnected());
    EXPECT_THAT(phone.LastEvent("online_find_failed"), testing::HasSubstr(reason));
  }
};

TEST(BattleTab, IsLockedBelowFiveStars) {
  // The two sides of the limit: 4 stars show the hint and no button, 5 the reverse. Stars are part
  // of the profile a phone starts with, so each value gets a new phone.
  for (const int stars : {4, 5}) {
    test::BattlePhone phone(test::Profile::Veteran([=](UserDataModel& user) { user.StarCollected = stars; }));
    EXPECT_EQ(phone.Shows("Collect 5"), stars < 5);
    EXPECT_EQ(phone.CanTap("Find match"), stars == 5);
  }
}

TEST_F(Matchmaking, AModeOpensAtItsPointsAndNamesTheRoom) {
  // Enough for Professional, but 100 short of what SuperStar asks for.
  ProfileManager::Instance().UserData.TotalPoint = 50;
  phone.Tap("Change");
  phone.Tap("SuperStar");
  phone.Wait(1);
  phone.Tap("SuperStar");
  // A second tap restarts the notice. It still shows 2.3 seconds after the first tap, yet is gone
  // 1.6 seconds after the second; on the first tap's clock it would have vanished already.
  phone.Wait(1.3);
  EXPECT_TRUE(phone.Shows("Collect 150 Battle Point to Unlock this mode"));
  phone.Wait(0.3);
  EXPECT_FALSE(phone.ShowsPart("to Unlock this mode"));

  phone.Tap("Professional");
  phone.FindMatch();
  EXPECT_EQ(Realtime::Client().CurrentRoom()->Name, "Professional");
  EXPECT_EQ(static_cast<int>((*BattleManager::CurrentSongData)->Difficult), 2);
}

TEST_F(Matchmaking, WithoutANetworkThereIsOnlyANotice) {
  phone.Device().reachable = false;
  phone.Tap("Find match");
  EXPECT_TRUE(phone.Shows("Connection Failed"));
  EXPECT_FALSE(phone.Shows(kLobby));
  phone.Tap("OK");
  EXPECT_TRUE(phone.CanTap("Find match"));
}

TEST_F(Matchmaking, ANamelessPlayerHasOneMadeUpNameEverywhere) {
  // Both stored names have to go, or one of them could be used and nothing would be made up.
  engine::Prefs::DeleteKey("nakama.display_name");
  engine::Prefs::DeleteKey("nakama.username");
  phone.FindMatch();
  const rooms::Player player = Realtime::Client().LocalPlayer();
  EXPECT_THAT(player.NickName, testing::MatchesRegex("Player [1-9]"));
  // The name is random, so the nickname, the property sent to the opponent and the text in the
  // lobby agree only if it is drawn once and shared.
  EXPECT_EQ(player.CustomProperties.Get<std::string>(PvPConstant::CustomPlayer_Name), player.NickName);
  EXPECT_TRUE(phone.Shows(player.NickName));
}

TEST_F(Matchmaking, CancellingLeavesTheRoomWithoutANotice) {
  phone.FindMatch();
  rival.emplace(server);
  phone.Tap("Cancel");
  phone.Wait(0.1);
  // Asked from the rival's side, this shows that the phone really left the room and did not merely
  // close the pop-up.
  EXPECT_FALSE(rival->Opponent());
  EXPECT_TRUE(phone.CanTap("Find match"));
  EXPECT_THAT(phone.LastEvent("online_find_failed"), testing::HasSubstr("user_cancel"));
}

TEST_F(Matchmaking, TheBackKeyClosesEachPopUpAndCancelsTheSearch) {
  // Each pair is a button and the title it opens. The last one also enters a room, which the check
  // after the loop expects to be left again.
  const std::pair<const char*, const char*> popUps[] = {
      {"Rules", "How to battle"}, {"Change", "Choose a mode"}, {"Find match", "Finding an opponent"}};
  for (const auto& [button, title] : popUps) {
    phone.Tap(button);
    phone.Wait(1);
    EXPECT_TRUE(phone.Shows(title));
    phone.Press(engine::Key::Back);
    phone.Wait(0.1);
    EXPECT_FALSE(phone.Shows(title));
  }
  EXPECT_FALSE(phone.InRoom());
}

TEST_F(Matchmaking, ATapAroundAPopUpClosesItOnlyOnceItHasAppeared) {
  const engine::Vec2 aroundTheDialog{0, 8};
  phone.Tap("Change");
  // No time has passed since the pop-up was opened, so this tap must be ignored; the same tap 0.3
  // seconds later closes it.
  phone.TapAt(aroundTheDialog);
  EXPECT_TRUE(phone.Shows("Choose a mode"));
  phone.Wait(0.3);
  phone.TapAt(aroundTheDialog);
  phone.Wait(0.1);
  EXPECT_FALSE(phone.Shows("Choose a mode"));
}

TEST_F(Matchmaking, TheMasterWaitsForBothThenClosesTheRoomAndStarts) {
  // Starts above zero so that the reset by a real opponent's arrival can be seen.
  ProfileManager::Instance().SetCountMatchingFailed(3);
  phone.FindMatch();
  rival.emplace(server);
  phone.Wait(3);
  EXPECT_EQ(rival->TimesToldToStart(), 0);
  EXPECT_EQ(ProfileManager::Instance().CountMatchingFailed(), 0);

  rival->Ready();
  phone.WaitForScene(SceneID::MainGame, 1);
  phone.WaitFor("MATCHED!", 0.1);
  phone.WaitFor("42", 0.5);
  EXPECT_EQ(rival->TimesToldToStart(), 1);
  // Closed and hidden, the room can take no third player once the battle has begun.
  EXPECT_FALSE(rival->CurrentRoom()->IsOpen || rival->CurrentRoom()->IsVisible);
}

TEST_F(Matchmaking, SearchesShortenWhileOnlyTheComputerTurnsUp) {
  // Each failure takes a tenth off, down to a floor of 20: 30 * 0.9 = 27, 30 * 0.9^3 = 21.87, and
  // 30 * 0.9^4 = 19.68 is raised to 20.
  for (const auto& [failures, seconds] : {std::pair{0, 30.0}, {1, 27.0}, {3, 21.87}, {4, 20.0}, {50, 20.0}}) {
    ProfileManager::Instance().SetCountMatchingFailed(failures);
    EXPECT_NEAR(UI_PopUp_Lobby::CalculateTargetTimeOut(30), seconds, 0.001);
  }
  // Undoes the 50 left by the loop, which would cut this search to 20 seconds.
  ProfileManager::Instance().SetCountMatchingFailed(0);
  phone.FindMatch();
  EXPECT_TRUE(phone.Shows("30s"));
  phone.Wait(28.7);
  EXPECT_FALSE(BattleManager::IsBattleOnline);
  phone.Wait(0.4);
  EXPECT_TRUE(BattleManager::IsBattleOnline);
  // Ending up with the computer counts as a failed search, so the next one would last 27 seconds.
  EXPECT_EQ(ProfileManager::Instance().CountMatchingFailed(), 1);
}

TEST_F(Matchmaking, AStartThatCameDuringAPauseIsActedOnAfterIt) {
  rival.emplace(server, test::kFirstLockedSong);
  phone.FindMatch();
  phone.Wait(1);
  phone.Pause();
  // Sent while the phone is paused, so it can only be acted on after the resume.
  rival->StartBattle();
  phone.Wait(2);
  phone.Resume();
  phone.WaitForScene(SceneID::MainGame, 1);
}

TEST_F(Matchmaking, AResumeOutsideARoomDoesNotBlockLaterBattles) {
  phone.FindMatch();
  phone.Pause();
  // The connection goes while the phone is paused, so the resume finds no room. Whatever it does
  // then must not stop the full battle start that follows.
  Realtime::Client().Disconnect();
  phone.Resume();
  StartBattle();
}

TEST_F(Matchmaking, ABattleWaitsForItsSong) {
  const int songID = test::kRemoteSong;
  SlowDownloads(3);
  rival.emplace(server, songID);
  phone.FindMatch();
  rival->StartBattle();
  // Less than the 3 seconds a download takes, so the phone has its order to start but not its
  // song.
  phone.Wait(2);
  EXPECT_EQ(phone.Scene(), SceneID::MenuHome);
  phone.WaitForScene(SceneID::MainGame, 6);
  EXPECT_EQ(phone.SongID(), songID);
}

TEST_F(Matchmaking, TheCountdownWaitsForTheSongTooAndAnHeirStartsAlone) {
  SlowDownloads(10);
  rival.emplace(server, test::kRemoteSong);
  phone.FindMatch();
  // Stands in for the end of the countdown. The rival then leaves, so the phone is alone in a room
  // it had joined second and must start by itself.
  phone.Find<LauncherManager>().PlayWithBot();
  rival.reset();
  phone.Wait(5);
  EXPECT_EQ(phone.Scene(), SceneID::MenuHome);
  phone.WaitForScene(SceneID::MainGame, 18);
  phone.Wait(0.1);
  EXPECT_TRUE(phone.ShowsPart("Guest_"));
}

TEST_F(Matchmaking, ASongThatCannotBeHadFailsTheMatch) {
  phone.Http().On("/Music/", FakeHttp::Answer{.status = 404});
  for (const int songID : {987654, test::kRemoteSong}) {
    // Replacing the rival destroys the one before, so each round has a new room and a new song.
    rival.emplace(server, songID);
    phone.Tap("Find match");
    ExpectFailure("download_song");
    EXPECT_FALSE(rival->Opponent());
    phone.Tap("Close");
  }
}

TEST_F(Matchmaking, AThirdPlayerWaitsInARoomOfItsOwnForTheNextWhileTwoBattle) {
  rival.emplace(server, test::kFirstLockedSong);
  test::Rival second(server);
  // A started room is closed, so the phone cannot join these two and opens a room of its own,
  // where the fourth player finds it.
  rival->StartBattle();
  phone.FindMatch();

  test::Rival fourth(server);
  phone.WaitUntil([&] { return fourth.Opponent().has_value(); }, 1);
  EXPECT_EQ(fourth.Opponent()->Get<std::string>(PvPConstant::CustomPlayer_Name), phone.Name());
  EXPECT_EQ(rival->Opponent()->Get<std::string>(PvPConstant::CustomPlayer_Name), test::Rival::kName);
}

TEST_F(Matchmaking, TheServerDyingInTheLobbyFailsTheMatchAtOnce) {
  phone.FindMatch();
  server.Stop();
  phone.Wait(0.1);
  // Checked before `ExpectFailure`, which would also accept a notice that came up to 31 seconds
  // late.
  EXPECT_TRUE(phone.Shows("Matching Failed"));
  ExpectFailure("server_cant_join");

  server.Start();
  phone.Tap("Rematch");
  phone.WaitUntil([&] { return phone.InRoom(); }, 1);
}

TEST_F(Matchmaking, SomebodyWhoJoinedLateIsNotRecordedAsTheComputer) {
  // The phone is alone at first, so a record made on entering the room would wrongly count a match
  // against the computer.
  phone.FindMatch();
  rival.emplace(server);
  phone.WaitForSong();
  phone.Finish(20);
  rival->Finish(10);
  phone.WaitFor("VICTORY");
  EXPECT_EQ(ProfileManager::Instance().TotalBotMatch(), 0);
  EXPECT_EQ(ProfileManager::Instance().CountOnlineWin(), 1);
}

}  // namespace
}  // namespace sonarra
