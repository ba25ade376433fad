/*
 * Checks that the result screen neither hangs on its interstitial nor loses what the room does
 * meanwhile. One fixture replaces the ads with a manager that accepts the request and then stays
 * silent, so the tests raise the ad events by hand; the last test lets an ad show, and the app
 * pauses under it.
 */
#include <gtest/gtest.h>

#include "ads/manager/ads_manager.h"
#include "ads/mediation/zb_ads_event.h"
#include "core/catalogue/game_manager.h"
#include "core/config/scene_id.h"
#include "core/config/zb_player_prefs_define.h"
#include "core/popups/loading_screen_manager.h"
#include "engine/data/prefs.h"
#include "support/battle.h"

namespace sonarra {
namespace {

// Says yes to the result screen's own interstitial, and then shows nothing.
class UnansweredAds : public AdsManager {
 public:
  bool IsEnoughTimeShowInterstitial() override { return true; }
  // `onClose` is never called, so after the promise only an ad event or the screen's own patience
  // can free the result.
  bool ShowInterstitialAds(bool /*force*/, std::string placement, Action /*onClose*/) override {
    return placement == ONLINE;
  }
};

struct ResultAdThatNeverShows : testing::Test, test::Arena {
  ResultAdThatNeverShows()
      : Arena([](test::PhoneSetup setup) {
          setup.install = [] { engine::Scenes::PersistentRoot().AddChild("Ads").Add<UnansweredAds>(); };
          return setup;
        }) {
    Battle(20, 10);
    phone.Wait(1);
  }
};

TEST_F(ResultAdThatNeverShows, IsGivenUpWhenItFails) {
  ASSERT_FALSE(phone.CanTap("Home"));
  ZBAdsEvent::Interstitial::OnAdShowFailed({});
  phone.Wait(0.5);
  EXPECT_TRUE(phone.CanTap("Home"));
}

TEST_F(ResultAdThatNeverShows, LeavesNoListenerBehind) {
  phone.Wait(5);
  phone.Tap("Home");
  phone.WaitForScene(SceneID::MenuHome);
  LoadingScreenManager::Instance().Show(LoadingScreenType::Default);
  // A listener left over from the result screen would react to this event and take down the
  // loading screen.
  ZBAdsEvent::Interstitial::OnAdShow({});
  phone.Step();
  EXPECT_TRUE(LoadingScreenManager::Instance().IsLoading());
}

TEST(ResultAd, KeepsTheRoomAndWhatHappenedInItMeanwhile) {
  test::Arena arena;
  auto& [server, phone, rival] = arena;
  engine::Prefs::SetInt(ZBPlayerPrefsDefine::FIRST_TIME_JOINGAME_SHOW_ADS, 1);
  GameManager::Instance().RemoteConfigData().InterstitialFirstTimeShow = 0;

  arena.StartBattle();
  phone.Finish(20);
  // The pause marks the ad as showing. The rival's score of 30 and its invitation then arrive
  // during it, and both must be there after the close.
  phone.WaitUntil([&] { return engine::App::Current().IsPaused(); }, 2);
  rival->Finish(30);
  rival->AskForReduel();
  phone.Wait(10);
  phone.Tap("CloseAd");

  phone.WaitUntil([&] { return arena.phone.CanTap("Agree"); }, 2);
  EXPECT_TRUE(phone.Shows("DEFEAT"));
  EXPECT_EQ(phone.Points(), 3);
}

}  // namespace
}  // namespace sonarra
