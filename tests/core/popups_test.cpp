/*
 * Tests the pop-up manager and the loading overlay on a simulated phone that moves time, taps and
 * key presses. The fixture keeps one callback that counts closings, and tests pass it to
 * notifications and overlays to see how often a close is reported. Most checks combine what the
 * phone shows or lets be tapped with that count.
 */
#include <gtest/gtest.h>

#include "ads/mediation/zb_ads_event.h"
#include "core/popups/loading_screen_manager.h"
#include "core/popups/ui_pop_up_manager.h"
#include "engine/scene/template.h"
#include "support/bare_game.h"

namespace sonarra {
namespace {

struct CountingPopUp : UIPopUp {
  void UpdateView() override { ++showings; }

  int showings = 0;
};

engine::Template Counting(std::string name) {
  return {std::move(name), [](engine::Node& root) { root.Add<CountingPopUp>(); }};
}

struct PopUps : testing::Test {
  bool IsDimmed() { return engine::Scenes::Root().Find("Dim")->IsActive(); }

  test::BareGame phone;
  UIPopUpManager& manager = *UIPopUpManager::Instance();
  LoadingScreenManager& overlays = LoadingScreenManager::Instance();
  int closings = 0;
  std::function<void()> countClosing = [this] { ++closings; };
};

TEST_F(PopUps, AreReusedByNameAndDimTheScreenUntilTheLastIsClosed) {
  auto& first = manager.CreatePopUp<CountingPopUp>(Counting("First"));
  auto& second = manager.CreatePopUp<CountingPopUp>(Counting("Second"));
  // Asking for "First" again returns the same object, runs UpdateView a second time and moves it
  // above "Second". The first close below therefore hides "First".
  EXPECT_EQ(&manager.CreatePopUp<CountingPopUp>(Counting("First")), &first);
  EXPECT_EQ(first.showings, 2);
  EXPECT_GT(first.GetNode().SiblingIndex(), second.GetNode().SiblingIndex());

  manager.CloseNewestPopUp();
  EXPECT_FALSE(first.GetNode().IsActive());
  EXPECT_TRUE(IsDimmed());
  manager.CloseNewestPopUp();
  EXPECT_FALSE(IsDimmed());
}

TEST(PopUpScale, ShrinksOnlyOnAStubbyScreen) {
  for (const auto& [size, scale] :
       {std::pair{engine::Vec2i{1080, 1920}, 1.0f}, {{1080, 2400}, 1}, {{1536, 2048}, 0.75f}}) {
    test::BareGame phone{test::Profile::AfterTutorial({}, {.size = size})};
    // The 0.75 matches the screen's height-to-width ratio divided by that of 1080 by 1920: 1.333 /
    // 1.778.
    EXPECT_FLOAT_EQ(UIPopUpManager::Instance()->CreatePopUp(Counting("Any"), {.keepScale = false}).Scale().x, scale);
  }
}

TEST_F(PopUps, ANotificationRunsItsActionOnceHoweverItIsClosed) {
  manager.CreateNotificationPopUp("Failed", "No luck", countClosing);
  phone.Tap("OK");
  EXPECT_EQ(closings, 1);
  manager.CreateNotificationPopUp("Failed", "Again", countClosing);
  phone.Press(engine::Key::Back);
  EXPECT_EQ(closings, 2);
  manager.CreateNotificationPopUp("Failed", "With no action");
  phone.Tap("OK");
  EXPECT_EQ(closings, 2);
}

TEST_F(PopUps, TheLoadingOverlayTakesEveryTouchButNeverForMoreThanTenSeconds) {
  manager.CreateNotificationPopUp("Behind", "");
  overlays.Show(LoadingScreenType::Default, countClosing);
  phone.Wait(9.8);
  EXPECT_FALSE(phone.CanTap("OK"));
  phone.Wait(0.4);
  EXPECT_TRUE(phone.CanTap("OK"));
  // Touches were let through after ten seconds, but the callback still runs just once in total.
  overlays.Close();
  EXPECT_EQ(closings, 1);
}

TEST_F(PopUps, TheAdBreakEndsWithItsAdOrByItself) {
  overlays.Show(LoadingScreenType::BreakAds, countClosing, 2, false);
  EXPECT_TRUE(phone.Shows("Ads will start in 2s"));
  phone.Wait(6.8);
  EXPECT_TRUE(phone.Shows("Ads will start in 0s"));
  phone.Wait(0.4);
  EXPECT_EQ(closings, 1);

  overlays.Show(LoadingScreenType::BreakAds, countClosing, 0, true);
  EXPECT_TRUE(phone.Shows("5"));
  EXPECT_FALSE(phone.ShowsPart("Ads will start"));
  // The ad's closing event is sent twice, yet closings goes from 1 to 2, so the second event finds
  // nothing left to close.
  for (int i = 0; i < 2; ++i) ZBAdsEvent::Interstitial::OnAdClosedEvent->Emit({});
  EXPECT_EQ(closings, 2);
}

}  // namespace
}  // namespace sonarra
