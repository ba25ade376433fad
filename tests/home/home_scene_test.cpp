/*
 * Checks the home scene as the player sees it: the featured song, the profile strip, the rating
 * pop-up, the tab bar and the image cross-fade. Most tests start a HomePhone, change a setting or
 * the profile, and call ReloadHome() so that the scene is built again with the new values. They
 * then tap by label and look at the screen, the profile or the logged events. Reloading also
 * counts as another visit, which the rating tests rely on.
 */
#include <gtest/gtest.h>

#include "core/catalogue/game_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/profile/profile_manager.h"
#include "core/widgets/kit.h"
#include "home/shell/home_widgets.h"
#include "home/shell/ui_home_tab_controller.h"
#include "home/songs/ui_home_song_list.h"
#include "support/event_log.h"
#include "support/fake_device.h"
#include "support/home.h"
#include "support/rewarded_ad.h"

namespace test {

namespace {

using namespace sonarra;

constexpr int kFeaturedSong = 8;  // the veteran's first locked one

// The rating pop-up is meant for players who have not rated, so its tests need a veteran with that
// mark taken away.
PhoneSetup Unrated() {
  return Profile::Veteran([](UserDataModel& user) { user.IsRated = false; });
}

TEST(HomeScene, TheFeaturedCardPlaysItsOwnSongAndNotTheLastPreview) {
  HomePhone phone;
  phone.SetDailySong(kFeaturedSong);
  phone.ReloadHome();
  phone.Tap("Rock");
  // The second argument picks the preview button by the song title next to it. Previewing selects
  // another song, which the featured card must not pick up.
  phone.Tap("Preview", "Hall of the Mountain King");
  phone.Tap("PlayFeatured");
  EXPECT_EQ(phone.StartedSong(), kFeaturedSong);
}

TEST(HomeScene, TheFeaturedCardUnlocksByAd) {
  HomePhone phone;
  phone.Tap("UnlockFeatured");
  WatchRewardedAd(phone);
  EXPECT_EQ(phone.StartedSong(), kFeaturedSong);
  EXPECT_TRUE(phone.Owns(kFeaturedSong));
}

TEST(HomeScene, WithoutTheCardTheListTakesItsPlace) {
  HomePhone phone;
  // Measured before the reload, because the card is gone afterwards.
  const float cardTop = engine::Scenes::Root().Find("Featured")->WorldRect().max.y;
  GameManager::Instance().RemoteConfigData().IsTurnOffHitOffTheWeek = true;
  phone.ReloadHome();
  EXPECT_FALSE(phone.Shows("Featured"));
  EXPECT_NEAR(phone.Find<UIHomeSongList>().GetNode().WorldRect().max.y, cardTop, 0.01);
}

TEST(HomeScene, TheStripNamesANamelessPlayerAndFollowsTheAvatar) {
  HomePhone phone{Profile::Veteran([](UserDataModel& user) { user.Name.clear(); })};
  // The name shown is "User" and the last six characters of the identifier in capitals, so a41f9c
  // becomes A41F9C.
  phone.Device().identifier = "0123-a41f9c";
  phone.ReloadHome();
  EXPECT_TRUE(phone.Shows("UserA41F9C"));

  ProfileManager& profile = ProfileManager::Instance();
  profile.SetAvatarID(profile.AvatarID() + 1);
  // The new avatar is already in the profile, and this event tells the strip to show it.
  PostEvent(TonkaraEventID::User_ChangeAvatar);
  EXPECT_EQ(engine::Scenes::Root().Find("Profile")->Find("Avatar")->Get<ui::Image>()->GetSprite(),
            profile.AvatarSprite());
}

TEST(RateUs, IsOfferedFromTheSecondVisitAndOnlyHighRatingsCount) {
  // Only the first entry names its type, and the others are converted to it. "Never" counts as
  // rated although no stars are given, while three stars and closing do not.
  for (const auto& [button, isRated] :
       {std::pair{"Star3", false}, {"Star4", true}, {"Never", true}, {"Close", false}}) {
    SCOPED_TRACE(button);
    HomePhone phone{Unrated()};
    EXPECT_FALSE(phone.Shows("Enjoying Sonarra?"));
    phone.ReloadHome();
    phone.Tap(button);
    EXPECT_FALSE(phone.Shows("Enjoying Sonarra?"));
    EXPECT_EQ(ProfileManager::Instance().IsRated(), isRated);
    // On the third visit the pop-up stays away even from players who are still unrated.
    phone.ReloadHome();
    EXPECT_FALSE(phone.Shows("Enjoying Sonarra?"));
  }
}

TEST(RateUs, StaysOpenUntilThereIsFeedback) {
  HomePhone phone{Unrated()};
  phone.ReloadHome();
  // Nothing has been typed yet, so this brings up a message instead of sending. Once that is
  // dismissed, the feedback can still be entered in the same pop-up.
  phone.Tap("Submit");
  phone.Tap("OK");
  phone.Tap("Feedback");
  phone.Type("More waltzes");
  phone.Tap("Submit");
  EXPECT_FALSE(phone.Shows("Enjoying Sonarra?"));
  EXPECT_TRUE(phone.CanTap("OK"));
}

TEST(RateUs, AHighRatingTakesThePlayerThroughTheStoresOwnReview) {
  for (const char* leave : {"Submit", "Not now", ""}) {
    SCOPED_TRACE(leave);
    HomePhone phone{Unrated()};
    phone.ReloadHome();
    // The last round has no button to leave by, since the store cannot be reached and its review
    // does not open.
    const bool reachesTheStore = *leave != '\0';
    phone.Device().reachable = reachesTheStore;
    phone.Tap("Star5");
    phone.Step();
    // An ASSERT, because the taps below make no sense if the store's review is not in the expected
    // state.
    ASSERT_EQ(phone.Shows("Rate Sonarra"), reachesTheStore);
    if (reachesTheStore) {
      // The store's own button works only after a star has been chosen there.
      EXPECT_FALSE(phone.CanTap("Submit"));
      phone.Tap("StoreStar4");
      phone.Tap(leave);
      EXPECT_FALSE(phone.Shows("Rate Sonarra"));
    }
    phone.Device().reachable = true;
    EXPECT_EQ(LoggedEvents(phone, "app_review_start").size(), 1u);
    const std::vector<std::string> finished = LoggedEvents(phone, "app_review_finish");
    // A review that opened is logged as a success whether it was submitted or declined. One that
    // could not open logs its start but no finish.
    EXPECT_EQ(finished.size(), reachesTheStore ? 1u : 0u);
    for (const std::string& line : finished) EXPECT_NE(line.find(R"("id":"success")"), std::string::npos);
  }
}

TEST(TabBar, PanelsSlideInFromTheirSideAndAreKept) {
  HomePhone phone;
  const auto& tabs = phone.Find<UIHomeTabController>();
  const engine::Node& highlight = *engine::Scenes::Root().Find("Highlight");
  EXPECT_NEAR(highlight.Position().x, 540, 0.01);

  phone.Tap("BATTLE");
  const engine::Node* battle = tabs.CurrentRect();
  // Stops the test here if there is no panel, since the pointer is used right below.
  ASSERT_TRUE(battle);
  EXPECT_GT(battle->Position().x, 0);
  phone.Wait(0.5);
  EXPECT_FALSE(phone.CanTap("Rock"));

  phone.Tap("RANK");
  // The old panel leaves towards the side it came from while the new one comes in from the other.
  EXPECT_GT(battle->Position().x, 0);
  EXPECT_LT(tabs.CurrentRect()->Position().x, 0);
  phone.Tap("BATTLE");  // while it is still on its way out
  phone.Wait(0.5);
  EXPECT_EQ(tabs.CurrentRect(), battle);
  // The slide out was interrupted. If its ending still ran, it would switch off the panel that has
  // just come back.
  EXPECT_TRUE(battle->IsActive());
  EXPECT_EQ(battle->Position().x, 0);

  phone.Tap("HOME");
  phone.Wait(0.5);
  EXPECT_FALSE(battle->IsActive());
  EXPECT_TRUE(phone.CanTap("Rock"));
  EXPECT_NEAR(highlight.Position().x, 540, 0.01);
}

TEST(ImageBlender, CrossFadesThenFadesOutAndBackIn) {
  Phone phone{PhoneSetup::Blank()};
  engine::Node& node = engine::Scenes::Root().AddChild("Picture");
  ui::Image& image = kit::Picture(node);
  auto& blender = node.Add<UIImageBlender>(image);
  blender.Init(engine::Sprite::Load("UI/star"));
  // The order covers the three cases: one picture to another, a picture to none, and none to a
  // picture.
  for (const char* path : {"UI/crown", "", "UI/coin"}) {
    const engine::Sprite sprite = engine::Sprite::Find(path);
    blender.ChangeSprite(sprite);
    phone.Wait(0.6);
    EXPECT_EQ(image.GetSprite(), sprite);
    // Without a sprite the image has to end fully transparent, or a plain rectangle could remain.
    EXPECT_EQ(image.Alpha(), sprite ? 1 : 0);
  }
}

}  // namespace

}  // namespace test
