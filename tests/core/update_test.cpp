/*
 * Tests how the game compares versions and offers or forces an update. StartWith fixes the app's
 * version at 1.2.3, scripts the remote values and restarts, since the check runs at start-up.
 * Tests then look at which buttons can be tapped and which links the device was asked to open. The
 * last test runs the checker's routine directly, to see which template it falls back to.
 */
#include <gmock/gmock.h>

#include "ads/analytics/firebase_manager.h"
#include "core/boot/zb_core_force_update.h"
#include "core/catalogue/game_manager.h"
#include "core/config/game_data_file_path.h"
#include "core/config/scene_id.h"
#include "core/config/zb_game_config.h"
#include "core/popups/ui_pop_up_manager.h"
#include "engine/data/files.h"
#include "engine/ports/file_system.h"
#include "support/bare_game.h"
#include "support/fake_device.h"
#include "support/fake_http.h"

namespace sonarra {
namespace {

using testing::ElementsAre;

TEST(Versions, CompareByNumberAsFarAsBothGo) {
  // Parts compare as integers, so 9 is less than 10, and only as far as both versions have parts,
  // so 1.2.1 equals 1.2. A version that cannot be read gives -1 on either side, as does a part too
  // large for a 32-bit integer.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"1.2.4", "1.2.3", 1}, {"1.9", "1.10", -1}, {"1.2.1", "1.2", 0}, {"2", "1.9.9", 1},
      {"1.2b", "1.1", -1},   {"", "1.0", -1},     {"1.1", "1.x", -1},  {"99999999999", "1", -1},
  };
  for (const auto& [first, second, expected] : cases) {
    EXPECT_EQ(ZBCoreForceUpdate::CompareVersion(first, second), expected) << first << " against " << second;
  }
}

struct UpdateCheck : testing::Test {
  void StartWith(const std::string& remoteValues) {
    phone.Device().appVersion = "1.2.3";
    phone.Http().On("RemoteConfig.json", {.body = remoteValues});
    phone.RestartToHome();
  }

  test::BareGame phone;
  // The list belongs to the device and keeps growing across restarts, so a test can check all its
  // links at the end.
  std::vector<std::string>& opened = phone.Device().openedLinks;
};

TEST_F(UpdateCheck, LeavesACurrentAppAlone) {
  // A minimum that cannot be read is ignored, although CompareVersion gives -1 for such text. A
  // target equal to the app's version asks for nothing either.
  StartWith(R"({"WUpdateMinVersion": "1.2b", "WUpdateTargetVersion": "1.2.3"})");
  EXPECT_FALSE(phone.Shows("Update"));
}

TEST_F(UpdateCheck, BelowTheMinimumThePopupStaysOverEveryScene) {
  StartWith(R"({"WUpdateMinVersion": "1.2.4"})");
  phone.Enter(SceneID::MainGame);
  UIPopUpManager::Instance()->CreateNotificationPopUp("Note", "Behind the update");
  phone.Press(engine::Key::Back);
  phone.Wait(0.5);
  // The notification was created later, yet its button stays out of reach beneath the update. The
  // Back key did not close the update.
  EXPECT_FALSE(phone.CanTap("OK"));
  EXPECT_FALSE(phone.Shows("Later"));

  ZBGameConfig::Instance().W_Core_ForceUpdate_URL_Android = "https://store.example/sonarra";
  phone.Tap("Update");
  // With no address configured, the button falls back to the store link made from the app's id.
  ZBGameConfig::Instance().W_Core_ForceUpdate_URL_Android.clear();
  phone.Tap("Update");
  EXPECT_THAT(opened, ElementsAre("https://store.example/sonarra", "market://details?id=sonarra"));
}

TEST_F(UpdateCheck, BelowTheTargetItCanBePutOffUntilTheNextStartEvenOffline) {
  StartWith(R"({"WUpdateTargetVersion": "1.3"})");
  phone.Tap("Later");
  EXPECT_FALSE(phone.Shows("Update"));

  // The offer returns without a connection, so it must come from values kept from the earlier
  // start. Back then dismisses it just as Later does.
  phone.Device().reachable = false;
  phone.RestartToHome();
  ASSERT_TRUE(phone.CanTap("Later"));
  phone.Press(engine::Key::Back);
  phone.Step();
  EXPECT_FALSE(phone.Shows("Update"));
  EXPECT_TRUE(opened.empty());
}

TEST_F(UpdateCheck, ANewGameIsForcedButOnlyWebAndStoreLinksOpen) {
  for (const char* link : {"https://new.example", "file:///etc/passwd", "HTTP://new.example", "intent://x#https://",
                           "market://details?id=new", "mailto:a@new.example"}) {
    // The target of 1.0 is below the app's 1.2.3, so the new game's link alone causes the pop-up.
    StartWith(engine::Json::Object().Set("WUpdateNewGame", link).Set("WUpdateTargetVersion", "1.0").Dump());
    EXPECT_FALSE(phone.Shows("Later"));
    phone.Tap("Update");
  }
  EXPECT_THAT(opened, ElementsAre("https://new.example", "HTTP://new.example", "market://details?id=new"));
}

TEST_F(UpdateCheck, AFailedFetchOffersNothingAndKeepsTheValuesItHad) {
  using Answer = test::FakeHttp::Answer;
  StartWith(R"({"WUpdateTargetVersion": "1.3"})");
  phone.Tap("Later");
  const std::string cache =
      engine::Files::Read(GameDataFilePath::REMOTE_CONFIG_PATH, engine::FileSystem::kAnySize).value();
  // The failures are a refused connection, an error status with valid JSON, text that is not JSON,
  // and JSON that is not an object. None may overwrite the cached values, and unlike an offline
  // start, none leads to an offer.
  for (const Answer& failure : {Answer{.kind = Answer::Kind::Refuse}, Answer{.status = 500, .body = "{}"},
                                Answer{.body = "<html>"}, Answer{.body = "[1, 2]"}}) {
    SCOPED_TRACE(failure.body);
    phone.Http().On("RemoteConfig.json", failure);
    phone.RestartToHome();
    phone.Wait(1);
    EXPECT_FALSE(phone.Shows("Later"));
    EXPECT_FALSE(FirebaseManager::Instance().IsLoadRemoteCompleted());
    EXPECT_EQ(GameManager::Instance().RemoteConfigData().WUpdateTargetVersion, "1.3");
    EXPECT_TRUE(engine::Files::Read(GameDataFilePath::REMOTE_CONFIG_PATH, engine::FileSystem::kAnySize) == cache);
  }
}

TEST_F(UpdateCheck, TheNewGameOfferOpensItsLinkAndCloses) {
  for (const char* link : {"https://new.example", "file:///bin/sh"}) {
    GameManager::Instance().RemoteConfigData().WUpdateNewGame = link;
    UIPopUpManager::Instance()->CreatePopUp(GameDataFilePath::UI_POPUP_UPDATE_GAME);
    phone.Tap("Get it");
    EXPECT_FALSE(phone.Shows("Get it"));
  }
  EXPECT_THAT(opened, ElementsAre("https://new.example"));
  // Both rounds count, so the click is tracked and the pop-up closes even when its link is
  // refused.
  for (const std::string step : {"show", "click", "close"}) EXPECT_EQ(phone.Tracked("popup_update_game_" + step), 2);
}

TEST(UpdatePopUp, FallsBackToTheDefaultTemplateOrToNone) {
  for (const bool hasDefault : {true, false}) {
    test::PhoneSetup setup = test::PhoneSetup::Blank();
    // The capture copies the blank set-up's own edit before the assignment replaces it. Without
    // that copy its changes would be lost.
    setup.editGame = [hasDefault, blank = setup.editGame](engine::Game& game) {
      blank(game);
      // This takes the template away from its usual path. It must be present there, because
      // mapped() on an empty node is undefined behaviour.
      const engine::Builder build = game.templates.extract(ZBCoreForceUpdate::GAME_POPUP_PATH).mapped();
      if (hasDefault) game.templates[ZBCoreForceUpdate::TEMPLATE_POPUP_PATH] = build;
    };
    test::Phone phone{setup};
    auto& checker = engine::Scenes::Root().AddChild("Checker").Add<ZBCoreForceUpdate>();
    checker.StartRoutine(checker.IECreateForceUpdatePopup());
    phone.Wait(0.5);
    EXPECT_EQ(phone.Shows("Update required"), hasDefault);
  }
}

}  // namespace
}  // namespace sonarra
