/*
 * Takes pictures of the loading scene, the notification and the two overlays, each on a bare game
 * without the home screen around it.
 */
#include "core/catalogue/game_manager.h"
#include "core/popups/loading_screen_manager.h"
#include "core/popups/ui_pop_up_manager.h"
#include "screens/screens.h"
#include "support/bare_game.h"
#include "support/fake_http.h"

namespace test {

using namespace sonarra;

TEST(Core, LoadingScene) {
  BareGame phone{ForScreens(Profile::AfterTutorial())};
  // The answer takes 5 seconds, so the song is still loading at 3, when the picture is taken and
  // Cancel is tapped.
  phone.Http().On("Music/", FakeHttp::Answer{.body = std::string(1000, 'x'), .seconds = 5});
  GameManager::Instance().PlaySongWithMode(phone.Song(kRemoteSong));
  phone.Wait(3);
  Shoot(phone, "loading");
  phone.Tap("Cancel");
  phone.Wait(0.6);
  Shoot(phone, "loading_failed");
}

TEST(Core, NotificationAndOverlays) {
  BareGame phone{ForScreens(Profile::AfterTutorial())};
  UIPopUpManager::Instance()->CreateNotificationPopUp(
      "Failed", "No network available, please connect to the network and try again!");
  phone.Wait(0.6);
  Shoot(phone, "notification");
  phone.Tap("OK");
  LoadingScreenManager::Instance().Show(LoadingScreenType::Default);
  phone.Wait(0.7);
  Shoot(phone, "overlay_loading");
  // The first overlay is closed before the next is shown, so that the ad break is pictured alone.
  LoadingScreenManager::Instance().Close();
  LoadingScreenManager::Instance().Show(LoadingScreenType::BreakAds, {}, 0, true);
  phone.Wait(0.9);
  Shoot(phone, "overlay_ad_break");
}

}  // namespace test
