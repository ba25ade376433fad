#include <gmock/gmock.h>

#include <cmath>

#include "ads/sdk/ad_sdks.h"
#include "ads/sdk/analytics_sdks.h"
#include "core/catalogue/game_manager.h"
#include "core/config/scene_id.h"
#include "core/config/zb_game_config.h"
#include "engine/frame_time.h"
#include "support/bare_game.h"
#include "support/fake_http.h"
#include "support/profiles.h"

// The splash scene's waits, timed on the phone's clock from the first frame.
namespace test {
namespace {

using namespace sonarra;
using Answer = FakeHttp::Answer;

constexpr char kCatalogueFile[] = "sonarra_ListSongServers.json";

// An ad SDK that never says it has started, so that no ad ever loads.
struct SilentMediation : sdk::MediationSdk {
  void SetHasUserConsent(bool) override {}
  void SetDoNotSell(bool) override {}
  void Start(const std::string&, std::function<void(bool)>) override {}
  void Subscribe(sdk::AdFormat, sdk::AdListener) override {}
  void Load(sdk::AdFormat, const std::string&) override {}
  bool IsReady(sdk::AdFormat, const std::string&) const override { return false; }
  void Show(sdk::AdFormat, const std::string&) override {}
  void CreateView(sdk::AdFormat, const std::string&, const sdk::AdViewPlacement&) override {}
  void HideView(sdk::AdFormat, const std::string&) override {}
  void DestroyBanner(const std::string&) override {}
  void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
  void SetBannerBackgroundColor(const std::string&, engine::Color) override {}
  void SetMRecAutoRefresh(const std::string&, bool) override {}
  float AdaptiveBannerHeight() const override { return 0; }
  bool IsTablet() const override { return false; }
  float ScreenDensity() const override { return 1; }
};

// Analytics whose fetch of the remote values ends only when the test says so.
struct HeldAnalytics : sdk::AnalyticsSdk {
  void CheckAndFixDependencies(std::function<void(bool)> done) override { done(true); }
  void SetCollectionEnabled(bool) override {}
  void LogEvent(const std::string&, const std::vector<sdk::EventParameter>&) override {}
  void SetUserProperty(const std::string&, const std::string&) override {}
  void FetchAndActivate(std::function<void(bool)> done) override { finishFetch = std::move(done); }
  std::optional<std::string> GetRemoteValue(const std::string&) const override { return std::nullopt; }

  std::function<void(bool)> finishFetch;
};

template <class Sdk>
std::function<void()> Replace(std::shared_ptr<Sdk> sdk) {
  return [sdk] { Sdk::Installed = sdk; };
}

// Steps until the home scene is active; the seconds since the first frame, to a tenth, or nothing.
std::optional<double> SecondsToHome(Phone& phone, double limit) {
  double seconds = Phone::kFrame;
  for (; phone.Scene() != SceneID::MenuHome; seconds += Phone::kFrame) {
    if (seconds > limit) return std::nullopt;
    phone.Step();
  }
  return std::round(seconds * 10) / 10;
}

int ShownPercent(Phone& phone) {
  for (const std::string& text : phone.Texts()) {
    if (text.ends_with('%')) return std::stoi(text);
  }
  return -1;
}

TEST(StartUp, HomeComesAfterTheWaitsThatTheServicesNeed) {
  const struct {
    const char* start;
    bool online;
    bool adsStart;
    bool catalogueComes;
    double seconds;
  } kCases[] = {
      {"all ready, offline", false, true, true, 1.5},
      // The shared counter ends the ad wait at 10 s, and the later waits after one poll each.
      {"an ad SDK that never starts", false, false, true, 11.6},
      // No server answers: the remote values are waited for until the counter reaches 5 s.
      {"remote values that never come", true, true, true, 6.3},
      // Without its force switch, the catalogue is waited for until the counter reaches 10 s.
      {"a newer catalogue that takes a minute", true, true, false, 11.1},
  };
  for (const auto& start : kCases) {
    SCOPED_TRACE(start.start);
    PhoneSetup setup = Profile::AfterTutorial({}, {.online = start.online});
    if (!start.adsStart) setup.install = Replace<sdk::MediationSdk>(std::make_shared<SilentMediation>());
    Phone phone{setup};
    if (!start.catalogueComes) {
      phone.Http().On("RemoteConfig.json", {.body = "{}"});
      phone.Http().On("sonarra_GameConfigVersion.json", {.body = R"({"Version": 900, "VersionSongServes": 900})"});
      phone.Http().On(kCatalogueFile, Answer{.body = BuiltStorageFile(kCatalogueFile), .seconds = 60});
      phone.Restart();
    }
    EXPECT_EQ(SecondsToHome(phone, 20), start.seconds);
  }
}

TEST(StartUp, TheBarOnlyMovesOnAndEndsFull) {
  Phone phone{Profile::AfterTutorial({}, {.online = false})};
  std::vector<int> shown;
  while (phone.Scene() == SceneID::SplashScreen) {
    const int percent = ShownPercent(phone);
    if (shown.empty() || shown.back() != percent) shown.push_back(percent);
    phone.Step();
  }
  // The first frame already shows the splash sound's 60.
  EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);
  EXPECT_THAT(shown, testing::AllOf(testing::Contains(90), testing::Each(testing::Ge(60))));
  EXPECT_EQ(shown.back(), 100);
}

TEST(StartUp, EachForceSwitchHoldsTheSplashUntilItsDataHasCome) {
  // The remote values: their fetch is held for a minute.
  {
    const auto analytics = std::make_shared<HeldAnalytics>();
    Phone phone{Profile::AfterTutorial({}, {.install = Replace<sdk::AnalyticsSdk>(analytics)})};
    ZBGameConfig::Instance().GameSettings.RemoteConfigForceWaitLoaded = true;
    EXPECT_EQ(SecondsToHome(phone, 60), std::nullopt);
    ASSERT_TRUE(analytics->finishFetch);
    analytics->finishFetch(true);
    EXPECT_TRUE(SecondsToHome(phone, 1));
  }
  // A newer catalogue, which takes a minute to arrive.
  {
    Phone phone{Profile::AfterTutorial()};
    phone.Http().On("RemoteConfig.json", {.body = "{}"});
    phone.Http().On("sonarra_GameConfigVersion.json", {.body = R"({"Version": 900, "VersionSongServes": 900})"});
    phone.Http().On(kCatalogueFile, Answer{.body = BuiltStorageFile(kCatalogueFile), .seconds = 60});
    phone.Restart();
    ZBGameConfig::Instance().MusicGameSetting.IsForceLoadCorrectListSong = true;
    EXPECT_EQ(SecondsToHome(phone, 59), std::nullopt);
    EXPECT_TRUE(SecondsToHome(phone, 3));
    EXPECT_EQ(GameManager::Instance().DownloadSongStatus, MusicDataStatus::Success);
  }
}

TEST(StartUp, GoesOnUnderAnAppOpenAdButTheTutorialWaitsBeneathIt) {
  const std::string appOpen =
      R"({"AppOpenEnable": true, "AppOpenEnableGameOpen": true, "AppOpenEnableFirstTime": true})";
  {
    Phone phone{Profile::AfterTutorial()};
    phone.Http().On("RemoteConfig.json", {.body = appOpen});
    phone.Restart();
    ASSERT_TRUE(SecondsToHome(phone, 3));
    phone.Step();
    EXPECT_TRUE(phone.Shows("HouseAd"));
    EXPECT_TRUE(phone.App().IsPaused());
    phone.Tap("CloseAd");
    EXPECT_FALSE(phone.App().IsPaused());
  }
  {
    Phone phone;
    phone.WaitForScene(SceneID::MainGame);
    phone.Http().On("RemoteConfig.json", {.body = appOpen});
    phone.Restart().WaitForScene(SceneID::MainGame, 3);
    EXPECT_TRUE(phone.Shows("HouseAd"));
    const double now = engine::Time::Now();
    phone.Wait(1);
    EXPECT_EQ(engine::Time::Now(), now);
    phone.Tap("CloseAd");
    phone.Wait(0.5);
    EXPECT_GT(engine::Time::Now(), now);
  }
}

}  // namespace
}  // namespace test
