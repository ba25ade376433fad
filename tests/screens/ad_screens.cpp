/*
 * Takes pictures of the ads and of the screens that share their space with a banner. Remote
 * settings reach the game through a faked RemoteConfig.json, which is read again by restarting the
 * phone. The full-screen, rectangle and consent tests call the ads manager directly, while the
 * banner tests walk through the screens once for each banner position.
 */
#include "ads/manager/ads_manager.h"
#include "core/config/scene_id.h"
#include "screens/screens.h"
#include "support/battle.h"
#include "support/browsing.h"
#include "support/fake_http.h"
#include "support/home.h"

namespace test {
namespace {

using namespace sonarra;

AdsManager& Ads() { return AdsManager::Instance(); }

// The wait runs the game on before the picture, so the waits of successive calls add up.
void Settle(Phone& phone, const std::string& name, double seconds = 0.8) {
  phone.Wait(seconds);
  Shoot(phone, name);
}

// The answer has to be in place before the restart, or the game would start with the earlier
// document.
void RestartWith(Phone& phone, const std::string& remoteDocument) {
  phone.Http().On("RemoteConfig.json", {.body = remoteDocument});
  phone.Restart().WaitForScene(SceneID::MenuHome);
  phone.Wait(1);
}

TEST(AdScreens, FullScreen) {
  HomePhone phone{ForScreens(Profile::Veteran())};
  RestartWith(phone, R"({"AppOpenEnable": true})");
  Ads().InterstitialForceShow({}, {}, true, 1, 0, true);
  // These three follow one ad, at 0.6, 1.6 and 3.6 seconds after the call. CloseAd is tapped only
  // after the last of them.
  Settle(phone, "ad_break", 0.6);
  Settle(phone, "ad_interstitial", 1);
  Settle(phone, "ad_interstitial_closable", 2);
  phone.Tap("CloseAd");
  Ads().ViewRewardedVideo();
  Settle(phone, "ad_rewarded", 2);
  Settle(phone, "ad_rewarded_earned", 3.6);
  phone.Tap("Collect reward");
  phone.Wait(1);
  // The app-open ad is brought up by coming back from the background, with AppOpenEnable set in
  // the remote document above.
  phone.Pause();
  phone.Resume();
  Settle(phone, "ad_app_open");
}

TEST(AdScreens, Banners) {
  HomePhone phone{ForScreens(Profile::Veteran())};
  // The first element fixes the type of the list, which is why the second can be a bare pair of
  // braces.
  for (const auto& [position, place] : {std::pair(kBannerAtBottom, "bottom"), {kBannerAtTop, "top"}}) {
    const std::string name = std::string("ad_banner_") + place;
    RestartWith(phone, engine::Json::Object().Set("BannerPosition", position).Dump());
    Settle(phone, name);
    OpenProfile(phone);
    Settle(phone, name + "_profile");
    phone.ReloadHome();
    OpenSearch(phone);
    Settle(phone, name + "_search");
    TapAndSlide(phone, "After Dark");
    Settle(phone, name + "_album");
    phone.ReloadHome();
    OpenShop(phone);
    Settle(phone, name + "_shop");
    phone.FinishRun();
    Settle(phone, name + "_result", 2);
  }
}

TEST(AdScreens, BannersInABattle) {
  for (const auto& [position, place] : {std::pair(kBannerAtBottom, "bottom"), {kBannerAtTop, "top"}}) {
    const std::string name = std::string("ad_banner_") + place;
    Arena arena(ForScreens);
    arena.phone.Http().On("RemoteConfig.json", {.body = engine::Json::Object().Set("BannerPosition", position).Dump()});
    arena.phone.Restart().WaitForScene(SceneID::MenuHome);
    arena.phone.OpenBattleTab();
    Settle(arena.phone, name + "_battle_tab");
    arena.phone.Tap("Ranking");
    Settle(arena.phone, name + "_ranking");
    arena.phone.Tap("Back");
    arena.phone.FindMatch();
    Settle(arena.phone, name + "_lobby");
    // The search made for the lobby picture is cancelled before Battle starts a match of its own.
    arena.phone.Tap("Cancel");
    arena.phone.Wait(1);
    arena.Battle(300, 200);
    Settle(arena.phone, name + "_battle_result", 2);
    arena.phone.Tap("Chat");
    Settle(arena.phone, name + "_chat");
  }
}

TEST(AdScreens, RectangleAndCollapsible) {
  HomePhone phone{ForScreens(Profile::Veteran())};
  RestartWith(phone, R"({"BannerPosition": 1})");
  // The ordinary banner is hidden before the collapsible one is loaded and shown in its place.
  Ads().HideBanner();
  Ads().LoadBannerCollapsible();
  Ads().InitializeMRec(ZBAdViewConfiguration(ZBAdViewPosition::Centered), true);
  phone.Wait(0.5);
  Ads().ShowMRecFullScreen();
  Settle(phone, "ad_mrec_full_screen");
  phone.Wait(2.5);
  phone.Tap("Close");
  Ads().ShowBannerCollapsible();
  Ads().InitializeMRecBottomBanner();
  Ads().ShowMRec();
  Settle(phone, "ad_mrec_over_collapsible");
}

TEST(AdScreens, ConsentForm) {
  HomePhone phone{ForScreens(Profile::Veteran())};
  Ads().InitConsent(true);
  Settle(phone, "ad_consent");
}

}  // namespace
}  // namespace test
