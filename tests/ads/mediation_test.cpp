#include "ads/ad_phone.h"
#include "ads/formats/app_open_ads.h"
#include "support/bare_game.h"

namespace test {
namespace {

using namespace sonarra;
using enum sdk::AdNotice::Kind;

TEST(AdStart, ConsentSettlesByItselfAndLoadingWaitsForBothTheSdkAndTheSettings) {
  AdPhone phone;
  phone.Ads().InitConsent();
  EXPECT_EQ(phone.SecondsUntil([&] { return phone.Ads().IsConsentCompleted(); }), 0.5);
  phone.mediation.finishStart(true);
  phone.Ads().InitConsent();
  phone.Wait(1);
  EXPECT_THAT(phone.mediation.Take(), ElementsAre("consent", "may sell", "start house"));
  phone.Configure({.BannerPosition = kBannerAtTop});
  EXPECT_THAT(phone.mediation.Take(),
              ElementsAre("load app-open", "load interstitial", "load rewarded", "create banner top"));
}

TEST(AdStart, OnlyASuccessfulStartIsAnnouncedAndLoadsAds) {
  for (const bool succeeds : {true, false}) {
    AdPhone phone;
    EventCount announced(ZBEventID::AdsSDKInitSuccess);
    phone.Ads().InitConsent();
    phone.Configure({});
    phone.Wait(1);
    phone.mediation.finishStart(succeeds);
    phone.Wait(5);
    EXPECT_EQ(phone.Ads().IsInitSDKSuccess(), succeeds);
    EXPECT_EQ(announced.count, succeeds ? 1 : 0);
    EXPECT_EQ(phone.mediation.Take("load").empty(), !succeeds);
  }
}

TEST(AdStart, ManualConsentShowsTheFormOnlyWhenNeededAndAlwaysStartsTheSdk) {
  const struct {
    bool updates, canRequestAds, formLoads, showsForm;
  } kCases[] = {
      {true, false, true, true}, {true, true, true, false}, {false, false, true, false}, {true, false, false, false}};
  for (const auto& [updates, canRequestAds, formLoads, showsForm] : kCases) {
    AdPhone phone;
    phone.second.informationUpdates = updates;
    phone.second.canRequestAds = canRequestAds;
    phone.second.formLoads = formLoads;
    phone.Ads().InitConsent(true);
    phone.Wait(2);
    ASSERT_EQ(phone.Ads().IsConsentShowing(), showsForm);
    if (showsForm) {
      EXPECT_FALSE(phone.Ads().IsConsentCompleted());
      EXPECT_THAT(phone.mediation.Take(), IsEmpty());
      phone.second.dismissForm();
      phone.Step();
    }
    EXPECT_TRUE(phone.Ads().IsConsentCompleted());
    EXPECT_THAT(phone.mediation.Take("start"), testing::SizeIs(1));
  }
}

TEST(AdLoading, EveryUnitRetriesAfterADoublingWaitThatASuccessResets) {
  const std::pair<const char*, const char*> kUnits[] = {{"interstitial", "load interstitial"},
                                                        {"rewarded", "load rewarded"},
                                                        {"app-open", "load app-open"},
                                                        {"banner", "create banner"}};
  for (const auto& [unit, request] : kUnits) {
    SCOPED_TRACE(unit);
    AdPhone phone;
    phone.StartAds({.BannerPosition = kBannerAtBottom});
    const auto waitAfterFailure = [&, unit = unit, request = request] {
      phone.mediation.Take();
      phone.Tell(unit, {LoadFailed});
      return phone.SecondsUntil([&] { return !phone.mediation.Take(request).empty(); });
    };
    for (const double seconds : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(waitAfterFailure(), seconds);
    phone.Tell(unit, {Loaded});
    EXPECT_EQ(waitAfterFailure(), 2);
  }
}

TEST(Banner, FollowsTheLastWishWhenItLoads) {
  AdPhone phone;
  phone.StartAds({.BannerPosition = kBannerAtBottom});
  phone.Ads().ShowBanner();
  phone.Ads().HideBanner();
  phone.Tell("banner", {Loaded});
  EXPECT_THAT(phone.mediation.Take("show"), IsEmpty());
  phone.Ads().ShowBanner();
  phone.Configure({.BannerPosition = kBannerAtTop});
  phone.Tell("banner", {Loaded});
  EXPECT_THAT(phone.mediation.Take(), ElementsAre("show banner", "destroy banner", "create banner top", "show banner"));
}

TEST(Banner, ComesBackWhenItsPositionGoesToNoneAndBack) {
  for (const bool hadLoaded : {true, false}) {
    AdPhone phone;
    phone.StartAds({.BannerPosition = kBannerAtBottom});
    phone.Ads().ShowBanner();
    if (hadLoaded) phone.Tell("banner", {Loaded});
    phone.mediation.Take();
    phone.Configure({.BannerPosition = kNoBanner});
    if (!hadLoaded) phone.Tell("banner", {Loaded});
    EXPECT_THAT(phone.mediation.Take(), ElementsAre("destroy banner"));
    phone.Configure({.BannerPosition = kBannerAtBottom});
    phone.Tell("banner", {Loaded});
    EXPECT_THAT(phone.mediation.Take(), ElementsAre("create banner bottom", "show banner"));
  }
}

TEST(Banner, IsAsHighAsTheSdkSaysOrElseAsUsualForTheDevice) {
  const struct {
    float adaptive;
    bool isTablet;
    int pixels;
  } kCases[] = {{0, false, 131}, {0, true, 236}, {60.9f, true, 158}};
  for (const auto& [adaptive, isTablet, pixels] : kCases) {
    AdPhone phone;
    phone.mediation.adaptiveHeight = adaptive;
    phone.mediation.isTablet = isTablet;
    EXPECT_EQ(phone.Ads().GetBannerHeight(), pixels);
  }
}

TEST(Banner, TheRemoteSwitchSwapsItForTheSecondSdksAndBack) {
  AdPhone phone;
  phone.StartAds({.BannerPosition = kBannerAtBottom});
  phone.Wait(1.1);
  phone.second.Tell("second-banner", Loaded);
  phone.Tell("banner", {Loaded});
  phone.Ads().ShowBanner();
  EXPECT_THAT(phone.second.Take(), ElementsAre("load second-banner", "hide second-banner"));
  phone.mediation.Take();

  phone.Configure({.BannerPosition = kBannerAtBottom, .UseBannerAdmob = true});
  phone.Configure({.BannerPosition = kBannerAtBottom});
  EXPECT_THAT(phone.mediation.Take(), ElementsAre("hide banner", "show banner"));
  EXPECT_THAT(phone.second.Take(), ElementsAre("show second-banner", "hide second-banner"));
}

TEST(Banner, TheCollapsibleOneLoadsOnRequestAndOnlyShowsAtTheBottom) {
  AdPhone phone;
  phone.StartAds({.BannerPosition = kBannerAtTop});
  phone.Ads().LoadBannerCollapsible();
  phone.second.Tell("second-collapsible", Loaded);
  phone.Step();
  phone.Ads().ShowBannerCollapsible();
  EXPECT_FALSE(phone.Ads().IsBannerCollapsibleAvailable());
  EXPECT_THAT(phone.second.Take("collapsible"),
              ElementsAre("load second-collapsible collapsible=bottom", "hide second-collapsible"));

  phone.Configure({.BannerPosition = kBannerAtBottom});
  phone.Ads().ShowBannerCollapsible();
  EXPECT_TRUE(phone.Ads().IsBannerCollapsibleShowing());
  phone.Ads().DestroyBannerCollapsible();
  phone.Ads().HideBannerCollapsible();
  EXPECT_FALSE(phone.Ads().IsBannerCollapsibleAvailable());
  EXPECT_THAT(phone.second.Take("collapsible"), ElementsAre("show second-collapsible"));
}

TEST(MRec, AskedForEarlyIsMadeAtTheStartAndItsRevenueCountsOnceHoweverOftenItIsMade) {
  AdPhone phone;
  phone.Ads().InitializeMRecBottomBanner();
  phone.StartAds();
  phone.Ads().InitializeMRec(ZBAdViewConfiguration(ZBAdViewPosition::TopCenter));
  EXPECT_THAT(phone.mediation.Take("mrec"), ElementsAre("create mrec at 56,412", "create mrec top"));
  phone.analytics.Take();
  phone.mediation.Tell("mrec", RevenuePaid, 0.25);
  phone.Step();
  EXPECT_THAT(phone.analytics.Take(),
              ElementsAre(testing::StartsWith("zb_ad_impression"), testing::StartsWith("ad_impression")));
  EXPECT_THAT(phone.attribution.Take(), ElementsAre("revenue Net 3 USD 0.25"));
}

TEST(Revenue, ReachesAnalyticsAndAttributionInEachSdksOwnForm) {
  AdPhone phone;
  phone.StartAds({.BannerPosition = kBannerAtBottom});
  phone.Wait(1.1);
  phone.Tell("interstitial", {Loaded});
  phone.Ads().InterstitialForceShow({}, "song_completed", false);
  phone.analytics.Take();
  phone.mediation.Tell("interstitial", RevenuePaid, 0.02);
  phone.second.Tell("second-banner", RevenuePaid, 1'234'567);
  phone.Step();

  const std::string first =
      " ad_platform='Applovin' ad_source='Net' ad_unit_name='interstitial' ad_format='F' value=0.02 currency='USD'";
  const std::string network = ZBAdsConfig::AD_NETWORK_GOOGLE;
  EXPECT_THAT(phone.analytics.Take(),
              ElementsAre("ads_interstitial_paid revenue=0.02", "zb_ad_impression" + first, "ad_impression" + first,
                          "ads_banner_paid revenue=1.2345670461654663",
                          "zb_ad_impression ad_platform='Admob' ad_source='" + network +
                              "' ad_unit_name='second-banner' ad_format='BANNER' value=1.2345670461654663 "
                              "currency='EUR'"));
  EXPECT_THAT(
      phone.attribution.Take(),
      ElementsAre("af_ads_interstitial_show af_level=1 af_placement=song_completed af_type=main af_name=default",
                  "revenue Net 3 USD 0.02", "revenue " + network + " 1 EUR 1.2345670461654663"));
}

TEST(AppOpenAd, GreetsAReturnOnlyWhenSwitchedOnAndNoOtherAdIsUp) {
  AdPhone phone;
  phone.StartAds();
  phone.mediation.isAppOpenReady = true;
  const auto showsOnReturn = [&] {
    phone.Pause();
    phone.Resume();
    phone.Wait(0.05);
    return !phone.mediation.Take("show app-open").empty();
  };
  EXPECT_FALSE(showsOnReturn());
  phone.Configure({.AppOpenEnable = true});
  phone.Tell("interstitial", {Loaded, Displayed, Hidden});
  EXPECT_FALSE(showsOnReturn());
  phone.Wait(0.3);
  EXPECT_TRUE(showsOnReturn());
}

TEST(AppOpenAd, TheSecondSdksLastsFourHoursAndIsReplacedWhenItCannotBeShown) {
  AdPhone phone;
  auto& ad = engine::Scenes::Root().AddChild("AppOpen").Add<AdmobAppOpenAds>();
  ad.UpdateEnable(true);
  ad.Initialize("unit", kNoBanner);
  phone.second.Tell("unit", Loaded);
  phone.second.changeAppState(true);
  phone.Wait(0.1);
  phone.second.Tell("unit", DisplayFailed);
  phone.Step();
  EXPECT_FALSE(ad.IsAvailable());
  EXPECT_THAT(phone.second.Take(), ElementsAre("load unit", "show unit", "load unit"));

  phone.second.Tell("unit", Loaded);
  phone.Step();
  phone.SkipAhead(4 * 3600 - 60);
  EXPECT_TRUE(ad.IsAvailable());
  phone.SkipAhead(61);
  EXPECT_FALSE(ad.IsAvailable());
}

}  // namespace
}  // namespace test
