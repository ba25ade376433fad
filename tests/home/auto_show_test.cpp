/*
 * Checks when pop-ups open by themselves on the home scene and what they lead to, with the album
 * poster as the main example. Each test starts on a veteran's home scene and calls
 * CheckShowPopups(), then looks for a text of the pop-up on the screen. Some tests keep the
 * shipped list of pop-ups, while others put their own models into popUpAutoShowModelList first.
 * Earlier showings hold a pop-up back, so the tests move the clock with SkipAhead() where a new
 * one is wanted.
 */
#include <gmock/gmock.h>

#include "core/catalogue/game_manager.h"
#include "core/config/game_data_file_path.h"
#include "core/config/scene_id.h"
#include "core/popups/pop_up_auto_show_manager.h"
#include "core/profile/profile_manager.h"
#include "gameplay/sound/sound_manager.h"
#include "support/browsing.h"
#include "support/event_log.h"
#include "support/profiles.h"
#include "support/rewarded_ad.h"

namespace test {
namespace {

using namespace sonarra;
using Name = PopUpAutoShowName;
using Type = PopUpAutoShowType;

constexpr double kDay = 24 * 60 * 60;

class AutoShow : public testing::Test {
 protected:
  AutoShow() : phone(Profile::Veteran()) { phone.WaitForScene(SceneID::MenuHome); }

  static PopUpAutoShowManager& Manager() { return PopUpAutoShowManager::Instance(); }
  // Fields that are not set here keep their defaults, so a test changes just the ones it is about.
  static PopUpAutoShowModel Poster(Type type) {
    return {.Name = Name::AlbumPoster, .Type = type, .ResourcesPath = GameDataFilePath::UI_POPUP_ALBUM_POSTER};
  }
  // Closes the poster if it comes.
  bool ShowsPoster() {
    Manager().CheckShowPopups();
    phone.Wait(0.2);
    const bool isShown = phone.Shows("See it");
    // Closing it lets the next check start from a bare home scene.
    if (isShown) phone.Press(engine::Key::Back);
    return isShown;
  }

  Phone phone;
};

TEST_F(AutoShow, ThePosterComesOnceADayWithTheNextAlbum) {
  Manager().CheckShowPopups();
  phone.WaitFor("Grand Classics");
  phone.WaitUntil([] { return SoundManager::Instance().IsPlayingSong(12); });
  phone.Tap("Close");
  EXPECT_FALSE(ShowsPoster());

  // Twelve hours are enough to bring the next poster, so the limit does not run for 24 hours from
  // the last showing.
  phone.SkipAhead(kDay / 2);
  Manager().CheckShowPopups();
  phone.WaitFor("After Dark");
  // The second poster is still open here, so only the first one has logged its closing.
  EXPECT_THAT(LoggedEvents(phone, "popup_album_close"), testing::ElementsAre(testing::HasSubstr("Grand Classics")));
}

TEST_F(AutoShow, APosterLeftOpenAtQuittingCountsAsNotShown) {
  Manager().CheckShowPopups();
  // The poster is still open when the game ends, and it comes back without any time being skipped.
  // A showing is therefore recorded on closing and not on opening.
  phone.Restart().WaitForScene(SceneID::MenuHome);
  EXPECT_TRUE(ShowsPoster());
}

TEST_F(AutoShow, ThePosterLeadsToItsAlbumsOffer) {
  ProfileManager::Instance().UserData.IndexShowAlbumPoster = 2;
  Manager().CheckShowPopups();
  TapAndSlide(phone, "See it");
  // The button's label counts the ads watched so far. This album costs two, so the label reads 1/2
  // after the first ad and the songs follow after the second.
  for (const char* progress : {"0/2", "1/2"}) {
    phone.Tap(progress);
    WatchRewardedAd(phone);
  }
  EXPECT_THAT(ProfileManager::Instance().UserData.ListSongOwned, testing::IsSupersetOf({9, 16, 19}));
  EXPECT_FALSE(phone.Shows("Unlock album"));
  EXPECT_EQ(LoggedEvents(phone, "popup_album_completed").size(), 1u);
}

TEST_F(AutoShow, APosterWithNothingToAdvertiseClosesItself) {
  ProfileManager::Instance().UnlockListSongs(GameManager::Instance().Music_GetListSong());
  EXPECT_FALSE(Manager().IsSongAlbumEnable());
  Manager().popUpAutoShowModelList.PopUps = {Poster(Type::Once)};
  EXPECT_FALSE(ShowsPoster());
  EXPECT_EQ(ProfileManager::Instance().UserData.IndexShowAlbumPoster, 1);
  // A pop-up left behind unseen would still lie over the home scene and keep this button from
  // being tapped.
  EXPECT_TRUE(phone.CanTap("SEARCH"));
}

TEST_F(AutoShow, ConditionsAndRemoteSwitchesHoldAPopUpBack) {
  // Read from the game so that the cases lie exactly on both sides of the limit: owning the
  // required number is enough, and one song short is not.
  const int owned = GameManager::Instance().CalculateSongOwned();
  struct Case {
    std::string remoteSwitch;
    std::vector<FeatureCondition> conditions;
    std::vector<SpecialCondition> special;
    bool isShown;
  };
  // A Star condition holds the poster back even with a target of 0. The switch name is matched by
  // exact spelling: AppOpenEnable holds the poster back, while the same name in lower case has no
  // effect.
  const Case cases[] = {
      {"",
       {{ConditionType::SongOwned, owned}, {ConditionType::DayPlayed, 1}},
       {SpecialCondition::SongAlbumOwned},
       true},
      {"", {{ConditionType::SongOwned, owned + 1}}, {}, false},
      {"", {{ConditionType::DayPlayed, 100}}, {}, false},
      {"", {{ConditionType::Star, 0}}, {}, false},
      {"", {}, {SpecialCondition::XMasEvent}, false},
      {"AppOpenEnable", {}, {}, false},
      {"appopenenable", {}, {}, true},
      {"BannerPosition", {}, {}, true},
  };
  for (const Case& each : cases) {
    PopUpAutoShowModel model = Poster(Type::Daily);
    model.RemoteConfigParam = each.remoteSwitch;
    model.Conditions = each.conditions;
    model.SpecialConditions = each.special;
    Manager().popUpAutoShowModelList.PopUps = {model};
    // Each case gets a day of its own. Otherwise a daily pop-up shown in one case would be held
    // back in the next by the date, and a false result would say nothing about the conditions.
    phone.SkipAhead(kDay);
    EXPECT_EQ(ShowsPoster(), each.isShown) << "case " << &each - cases;
  }
}

TEST_F(AutoShow, AContinuingPopUpOpensTheNextByPriority) {
  PopUpAutoShowModel poster = Poster(Type::Once);
  poster.IsContinious = true;
  // The poster is second in the list but opens first, so priority decides and not the order of
  // entry. The other model borrows the profile pop-up, which can be told by its "Edit name"
  // button.
  Manager().popUpAutoShowModelList.PopUps = {
      {.Name = Name::SummerGift, .Priority = 2, .ResourcesPath = GameDataFilePath::UI_POPUP_PROFILE}, poster};
  Manager().CheckShowPopups();
  phone.Wait(0.5);
  EXPECT_FALSE(phone.Shows("Edit name"));
  TapAndSlide(phone, "Close");
  EXPECT_TRUE(phone.Shows("Edit name"));
  // The poster has had its turn in this session and is not due again.
  EXPECT_FALSE(Manager().CheckSessionShow(poster));
}

}  // namespace
}  // namespace test
