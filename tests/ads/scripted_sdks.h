/*
 * Fakes of the mediation, second ad, analytics, attribution and review SDKs, used by the app
 * through the abstract interfaces. Answers come in three ways: public fields set beforehand,
 * callbacks kept in public std::function members until a test calls them, and notices sent with
 * Tell. A kept callback is empty until the app has made the matching call, and calling it before
 * then throws std::bad_function_call.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ads/sdk/ad_sdks.h"
#include "ads/sdk/analytics_sdks.h"
#include "ads/sdk/review_sdk.h"

// SDKs that note what they are asked, one line a call, and answer only when a test has them do so.
namespace test {

using Lines = std::vector<std::string>;

// The lines have no lock, so calls that note or take them must not overlap between threads.
class CallLog {
 public:
  // The lines since the last take that hold the text. The others are dropped.
  Lines Take(std::string_view part = {});
  void Note(std::string line) { m_lines.push_back(std::move(line)); }

 private:
  Lines m_lines;
};

class ScriptedMediation : public sonarra::sdk::MediationSdk, public CallLog {
 public:
  using Format = sonarra::sdk::AdFormat;

  // Filled by Start. A test calls it to say how the start of the SDK went.
  std::function<void(bool)> finishStart;
  float adaptiveHeight = 0;
  bool isTablet = false;
  // Answers IsReady for whatever format and unit is asked about, despite its name.
  bool isAppOpenReady = false;

  // May be called on any thread.
  void Tell(const std::string& unitId, sonarra::sdk::AdNotice::Kind kind, double revenue = 0) const;

  void SetHasUserConsent(bool hasConsent) override { Note(hasConsent ? "consent" : "no consent"); }
  void SetDoNotSell(bool doNotSell) override { Note(doNotSell ? "do not sell" : "may sell"); }
  void Start(const std::string& sdkKey, std::function<void(bool)> done) override;
  // Adds to the listeners and never replaces one, so a format subscribed twice gets its notices
  // twice.
  void Subscribe(Format format, sonarra::sdk::AdListener listener) override { m_listeners.emplace(format, listener); }
  // No Loaded or LoadFailed follows by itself. Until a test tells one, the load stays open.
  void Load(Format, const std::string& unitId) override { Note("load " + unitId); }
  bool IsReady(Format, const std::string&) const override { return isAppOpenReady; }
  void Show(Format, const std::string& unitId) override { Note("show " + unitId); }
  void CreateView(Format, const std::string& unitId, const sonarra::sdk::AdViewPlacement& placement) override;
  void HideView(Format, const std::string& unitId) override { Note("hide " + unitId); }
  void DestroyBanner(const std::string& unitId) override { Note("destroy " + unitId); }
  // This setter and the two after it leave no line, so tests that compare the whole log needn't
  // list them.
  void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
  void SetBannerBackgroundColor(const std::string&, engine::Color) override {}
  void SetMRecAutoRefresh(const std::string&, bool) override {}
  float AdaptiveBannerHeight() const override { return adaptiveHeight; }
  bool IsTablet() const override { return isTablet; }
  float ScreenDensity() const override { return 2.625f; }

 private:
  std::multimap<Format, sonarra::sdk::AdListener> m_listeners;
};

// Plays the consent steps as well as the ads. The update and the form's loading are answered at
// once from the fields, while the shown form stays open until the test dismisses it.
class ScriptedSecondSdk : public sonarra::sdk::SecondAdSdk, public CallLog {
 public:
  // Passed to the callback of UpdateConsentInformation. It doesn't change canRequestAds, which a
  // test sets on its own.
  bool informationUpdates = true;
  bool canRequestAds = false;
  bool formLoads = true;
  // Filled by ShowConsentForm. Calling it closes the form from the app's point of view.
  std::function<void()> dismissForm;
  // Holds the listener registered last, as a new one overwrites it.
  std::function<void(bool)> changeAppState;

  // For the ad of that unit that was made last.
  void Tell(const std::string& unitId, sonarra::sdk::AdNotice::Kind kind, std::int64_t micros = 0) const;

  // Calls back before it returns, unlike ScriptedMediation::Start, so the app's callback runs
  // ahead of the code that follows its call.
  void Start(std::function<void()> done) override { done(); }
  void OnAppStateChanged(std::function<void(bool)> listener) override { changeAppState = listener; }
  std::unique_ptr<sonarra::sdk::SingleAd> CreateBanner(const std::string& unitId, BannerSize,
                                                       sonarra::sdk::AdViewPosition,
                                                       sonarra::sdk::AdListener listener) override {
    // Size and position are dropped. Banners and app-open ads share one map of listeners, so the
    // same unit id used for both would leave just the later ad reachable by Tell.
    return CreateAppOpen(unitId, std::move(listener));
  }
  std::unique_ptr<sonarra::sdk::SingleAd> CreateAppOpen(const std::string& unitId, sonarra::sdk::AdListener) override;
  void UpdateConsentInformation(bool, std::function<void(bool)> done) override { done(informationUpdates); }
  bool CanRequestAds() const override { return canRequestAds; }
  void LoadConsentForm(std::function<void(bool)> done) override { done(formLoads); }
  void ShowConsentForm(std::function<void()> dismissed) override { dismissForm = dismissed; }

 private:
  std::map<std::string, sonarra::sdk::AdListener> m_listeners;
};

// An event's line is "name key=value key=value", with texts in single quotes.
class ScriptedAnalytics : public sonarra::sdk::AnalyticsSdk, public CallLog {
 public:
  // Filled by CheckAndFixDependencies, as finishFetch is by FetchAndActivate. Both steps wait for
  // the test, which can thus hold the app between them.
  std::function<void(bool)> finishCheck;
  std::function<void(bool)> finishFetch;
  // Can be filled at any time before the app reads a value, as GetRemoteValue looks here on each
  // call and doesn't depend on a fetch.
  std::map<std::string, std::string> remote;

  void CheckAndFixDependencies(std::function<void(bool)> done) override { finishCheck = done; }
  void SetCollectionEnabled(bool) override {}
  void LogEvent(const std::string& name, const std::vector<sonarra::sdk::EventParameter>& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override {
    // The leading word keeps user properties apart from events, so Take("property") can pick them
    // out.
    Note("property " + name + "=" + value);
  }
  void FetchAndActivate(std::function<void(bool)> done) override { finishFetch = done; }
  std::optional<std::string> GetRemoteValue(const std::string& key) const override {
    // A missing key gives nullopt, which the app can tell from a key that is set to an empty text.
    return remote.contains(key) ? std::optional(remote.at(key)) : std::nullopt;
  }
};

class ScriptedAttribution : public sonarra::sdk::AttributionSdk, public CallLog {
 public:
  // Filled by Initialize. The data arrives when the test passes it in.
  std::function<void(const std::string&)> giveConversionData;

  void Initialize(const std::string&, const std::string&, std::function<void(const std::string&)> listener) override {
    giveConversionData = listener;
  }
  void SetDebugOutput(bool) override {}
  void Start() override {}
  void SendEvent(const std::string& name, const Values& values) override;
  void LogAdRevenue(const std::string& network, int mediation, const std::string& currency, double revenue) override;
};

// Keeps no log and answers both steps before returning.
class ScriptedReview : public sonarra::sdk::ReviewSdk {
 public:
  // Set it to nullopt to play a request that yields no review info.
  std::optional<std::string> reviewInfo = "info";
  bool launches = true;

  void RequestReviewFlow(std::function<void(std::optional<std::string>)> done) override { done(reviewInfo); }
  void LaunchReviewFlow(const std::string&, std::function<void(bool)> done) override { done(launches); }
};

}  // namespace test
