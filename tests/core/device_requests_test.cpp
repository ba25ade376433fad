/*
 * Checks two kinds of exchange with the device: links that open the app and answers to permission
 * requests. Links are fed through the fake device, and the tests follow them to the manager's
 * state, the posted event and the analytics record. Permission requests go out through static
 * calls, and the handlers write down what they are told.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/boot/zb_deeplink_manager.h"
#include "core/config/android_permissions_manager.h"
#include "support/bare_game.h"
#include "support/fake_device.h"

namespace sonarra {
namespace {

TEST(DeepLinks, TheStartLinkIsTrackedOnceAnalyticsIsUp) {
  // The link is part of the start itself, so it has been handled by the time the phone is
  // constructed. The feature is the text after the question mark, here song=12.
  test::BareGame phone{test::Profile::AfterTutorial({}, {.startLink = "sonarra://open?song=12"})};
  EXPECT_TRUE(ZBDeeplinkManager::Instance().IsProcessed());
  EXPECT_EQ(phone.Tracked(R"("deeplink_open","values":{"id":"song=12"})"), 1);
}

TEST(DeepLinks, EachLinkWithAFeatureIsAnnounced) {
  test::BareGame phone;
  const ZBDeeplinkManager& links = phone.Find<ZBDeeplinkManager>();
  const test::EventCount posts(ZBEventID::DeeplinkOpen);
  EXPECT_FALSE(links.IsProcessed());

  // Each row holds a link, the feature expected afterwards and the running total of events. The
  // rows build on each other: a link without a question mark counts as processed but keeps the
  // earlier feature and posts nothing. "?a?b" yields just "a", and a bare "?" yields an empty
  // feature that is still announced.
  const std::tuple<const char*, std::optional<std::string>, int> steps[] = {{"sonarra://open", std::nullopt, 0},
                                                                            {"sonarra://open?a?b", "a", 1},
                                                                            {"sonarra://open", "a", 1},
                                                                            {"sonarra://open?", "", 2}};
  for (const auto& [link, feature, count] : steps) {
    phone.Device().arrivingLink = link;
    phone.Step();
    EXPECT_TRUE(links.IsProcessed());
    EXPECT_EQ(links.DeepLinkFeatures(), feature) << link;
    EXPECT_EQ(posts.count, count) << link;
  }
  EXPECT_EQ(phone.Tracked("deeplink_open"), 2);
}

TEST(Permissions, EachAnswerReachesItsHandlerByName) {
  using Permissions = AndroidPermissionsManager;
  test::Phone phone{test::PhoneSetup::Blank()};
  std::vector<std::string> answers;
  const auto note = [&](const char* answer) {
    // The label is copied because the parameter is gone once note returns; the list is captured by
    // reference so that both handlers fill the same one.
    return [&answers, answer](const std::string& name, bool again) {
      answers.push_back(fmt::format("{} {} {}", answer, name, again));
    };
  };
  const AndroidPermissionCallback callback(note("granted"), note("denied"));

  Permissions::RequestPermission(AndroidPermission::RECORD_AUDIO, callback);
  EXPECT_TRUE(Permissions::IsPermissionGranted(AndroidPermission::RECORD_AUDIO));

  // From here on the device refuses and also reports that asking again is not possible, hence the
  // false at the end of the later answers.
  phone.Device().grantsPermissions = phone.Device().canRequestAgain = false;
  Permissions::RequestPermission(std::vector<std::string>{"a", "b"}, callback);
  // A callback without handlers must be accepted; it adds nothing to the answers.
  Permissions::RequestPermission(AndroidPermission::CAMERA, AndroidPermissionCallback());
  EXPECT_FALSE(Permissions::IsPermissionGranted(AndroidPermission::CAMERA));
  // One request for two names produces two separate answers, in the order asked.
  EXPECT_THAT(answers,
              testing::ElementsAre("granted android.permission.RECORD_AUDIO true", "denied a false", "denied b false"));

  Permissions::OpenAppSettingPermission();
  EXPECT_EQ(phone.Device().settingsOpened, 1);
}

}  // namespace
}  // namespace sonarra
