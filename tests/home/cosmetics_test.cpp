/*
 * Plays through the profile pop-up and the shop the way a player does, and checks that trying an
 * item on is kept apart from using it. The tests tap items and then compare the buttons on offer
 * with what the profile or the prefs hold and with the events logged. A locked item is earned by a
 * rewarded ad, and one watched to the end also puts the item on. The name editor is tested for
 * what it accepts, where the name goes and how it is left.
 */
#include <gmock/gmock.h>

#include "backend/nakama_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/config/script_localization.h"
#include "core/config/zb_player_prefs_define.h"
#include "core/profile/profile_manager.h"
#include "engine/data/prefs.h"
#include "engine/ui/input_field.h"
#include "home/cosmetics/ui_pop_up_profile.h"
#include "support/browsing.h"
#include "support/event_log.h"
#include "support/profiles.h"
#include "support/rewarded_ad.h"
#include "support/test_server.h"

namespace test {
namespace {

using namespace sonarra;
using engine::Prefs;
using testing::ElementsAre;

// The same number serves for avatars and frames, which lets a test show that unlocking one leaves
// the other locked.
constexpr int kLockedItem = 7;

// Reads the stored value and not the selection on screen, because the two differ while a theme is
// only being tried on.
int StoredTheme() { return Prefs::GetInt(ZBPlayerPrefsDefine::KX_CURENT_THEMES_INGAME); }

// Goes through all three labels in a fixed order, so expecting just "Unlock" also proves that the
// other two are absent.
std::vector<std::string> Actions(Phone& phone) {
  std::vector<std::string> shown{"Use", "In use", "Unlock"};
  std::erase_if(shown, [&](const std::string& label) { return !phone.Shows(label); });
  return shown;
}

// The index is the item's place among those found in the scene, and at() throws if there are
// fewer.
bool IsMarkedAsWorn(int index) {
  return engine::Scenes::FindAll<UIPopUpProfileItem>().at(index)->GetNode().Find("Worn")->IsActive();
}

TEST(ProfilePopUp, TryingOnChangesNothingUntilItIsUsed) {
  Phone phone{Profile::Veteran([](UserDataModel& data) { data.AvatarID = 0; })};
  OpenProfile(phone);
  TapProfileItem(phone, kLockedItem);
  EXPECT_THAT(Actions(phone), ElementsAre("Unlock"));
  phone.Press(engine::Key::Back);
  // The visit changed nothing, so closing the pop-up logs no edit.
  EXPECT_TRUE(LoggedEvents(phone, "popup_profile_edit").empty());

  OpenProfile(phone);
  EXPECT_THAT(Actions(phone), ElementsAre("In use"));
  TapProfileItem(phone, 2);
  EXPECT_EQ(ProfileManager::Instance().AvatarID(), 0);
  phone.Tap("Use");
  EXPECT_EQ(ProfileManager::Instance().AvatarID(), 2);
  EXPECT_TRUE(IsMarkedAsWorn(2));
  EXPECT_FALSE(IsMarkedAsWorn(0));
  phone.Tap("Close");
  // One event for the two visits: only the one that changed the avatar counts.
  EXPECT_EQ(LoggedEvents(phone, "popup_profile_edit").size(), 1u);
}

TEST(ProfilePopUp, OnlyAWholeAdUnlocksAFrameAndPutsItOn) {
  Phone phone{Profile::Veteran([](UserDataModel& data) { data.NewFrameUnlocked = {1}; })};
  OpenProfile(phone);
  // The pop-up opens on the avatars, so the mark for new frames has to last until the player
  // really looks at the frames.
  EXPECT_FALSE(ProfileManager::Instance().UserData.NewFrameUnlocked.empty());
  phone.Tap("Frames");
  EXPECT_TRUE(ProfileManager::Instance().UserData.NewFrameUnlocked.empty());

  TapProfileItem(phone, kLockedItem);
  phone.Tap("Unlock");
  LeaveRewardedAd(phone);
  EXPECT_FALSE(ProfileManager::Instance().IsFrameUnlocked(kLockedItem));
  phone.Tap("Unlock");
  WatchRewardedAd(phone);
  EXPECT_THAT(Actions(phone), ElementsAre("In use"));

  OpenProfile(phone.Restart());
  EXPECT_EQ(ProfileManager::Instance().FrameID(), kLockedItem);
  // Avatars and frames are unlocked separately, even where their numbers are the same.
  EXPECT_FALSE(ProfileManager::Instance().IsAvatarUnlocked(kLockedItem));
}

TEST(ProfilePopUp, ANameKeepsSixteenPlainLettersAndDigits) {
  Phone phone{Profile::Veteran()};
  OpenProfile(phone);
  phone.Tap("Edit name");
  phone.Step();
  // The space, the accented letter and the underscore are dropped. "Robin" and "7" make six
  // characters, so ten more letters, a to j, fill the sixteen and the rest is cut off.
  phone.Type(" é_7abcdefghijklmnop");
  phone.Tap("Save");
  EXPECT_EQ(ProfileManager::Instance().Name(), "Robin7abcdefghij");

  phone.Tap("Edit name");
  phone.Find<UIPopUpProfileEditName>().GetNode().GetInChildren<ui::InputField>()->SetText("");
  // Enter saves just as the button does, and an empty name is accepted. The profile then shows a
  // prompt in place of the name.
  phone.Press(engine::Key::Enter);
  EXPECT_EQ(ProfileManager::Instance().Name(), "");
  EXPECT_TRUE(phone.CanTap(ScriptLocalization::ENTER_YOUR_NAME()));
}

TEST(ProfilePopUp, ANewNameReachesTheAccount) {
  // Declared before the phone, so it is destroyed after it and the game has its server until the
  // end.
  const TestServer server{TestServer::Storage::Built};
  Phone phone{Profile::Veteran({}, {.serverUrl = server.Url()})};
  OpenProfile(phone);
  phone.WaitUntil([] { return NakamaManager::Instance().IsReady(); });
  TapAndSlide(phone, "Edit name");
  phone.Type("Hood");
  phone.Tap("Save");
  // The test has no EXPECT of its own: this wait is the check. Typed text goes after the existing
  // name, which gives "RobinHood".
  phone.WaitUntil([] { return NakamaManager::Instance().User()->displayName == "RobinHood"; });
}

TEST(ProfilePopUp, TheBackKeyClosesTheEditorUnsavedAndThenTheProfile) {
  Phone phone{Profile::Veteran()};
  OpenProfile(phone);
  TapAndSlide(phone, "Edit name");
  phone.Type("X");
  // The first press belongs to the editor alone. If it reached the profile as well, "Edit name"
  // could not be tapped afterwards.
  phone.Press(engine::Key::Back);
  EXPECT_TRUE(phone.CanTap("Edit name"));
  EXPECT_EQ(ProfileManager::Instance().Name(), Profile::kVeteranName);
  phone.Press(engine::Key::Back);
  EXPECT_FALSE(phone.Shows("Edit name"));
}

TEST(Shop, AThemeIsStoredOnlyWhenUsedOrEarned) {
  // With 99 stored, the shop treats Dusk as the theme in use.
  Phone phone{
      Profile::Veteran([](UserDataModel&) { Prefs::SetInt(ZBPlayerPrefsDefine::KX_CURENT_THEMES_INGAME, 99); })};
  OpenShop(phone);
  phone.Tap("Dusk");
  EXPECT_THAT(Actions(phone), ElementsAre("In use"));
  phone.Tap("Blossom");
  EXPECT_THAT(Actions(phone), ElementsAre("Use"));
  // Playing is not on offer while a theme is merely being tried on.
  EXPECT_FALSE(phone.CanTap("Play"));
  phone.Tap("Use");
  EXPECT_EQ(StoredTheme(), 3);

  phone.Tap("Neon");
  phone.Tap("Unlock");
  LeaveRewardedAd(phone);
  // Leaving the ad early must keep the theme used before, even though the locked one is selected
  // on screen.
  EXPECT_EQ(StoredTheme(), 3);
  phone.Tap("Unlock");
  WatchRewardedAd(phone);
  EXPECT_EQ(StoredTheme(), 1);
  EXPECT_TRUE(ProfileManager::Instance().IsThemeOwned(1));
  EXPECT_THAT(LoggedEvents(phone, "view_ads_to_unlock_themes"), ElementsAre(testing::HasSubstr(R"("id":"1")")));
}

TEST(Shop, OpensOnTheThemeInUseAndPlaysTheLastSong) {
  // Both the theme and the song are stored before the game starts, so the shop has to find them by
  // reading the prefs.
  Phone phone{Profile::Veteran([](UserDataModel& data) {
    data.ListThemeUnlocked = {5};
    Prefs::SetInt(ZBPlayerPrefsDefine::KX_CURENT_THEMES_INGAME, 5);
    Prefs::SetInt(ZBPlayerPrefsDefine::LAST_SONG_ID, 4);
  })};
  OpenShop(phone);
  // The theme can be tapped without any scrolling by the test, so the shop has brought it into
  // view itself.
  EXPECT_TRUE(phone.CanTap("Deep Sea"));
  phone.Tap("Promotion");
  EXPECT_FALSE(phone.CanTap("Play"));
  phone.Tap("Themes");
  phone.Tap("Play");
  EXPECT_EQ(GameManager::Instance().CurrentSong->ID, 4);
}

}  // namespace
}  // namespace test
