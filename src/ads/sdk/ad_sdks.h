#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/app.h"
#include "engine/math.h"

// The two ad SDKs, as far as the game uses them. It calls them on the main thread; they may call back on any.
namespace sonarra::sdk {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner, MRec };

enum class AdViewPosition {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  Centered = 3,
  CenterLeft = 4,
  CenterRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};

struct AdViewPlacement {
  AdViewPosition position = AdViewPosition::TopLeft;
  // In place of the position: the top left corner, in density-independent points from the screen's.
  std::optional<engine::Vec2> coordinates;
};

// A load ends in Loaded or LoadFailed; a show in DisplayFailed, or in Displayed and later Hidden.
struct AdNotice {
  enum class Kind { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Hidden, RevenuePaid, RewardReceived };

  Kind kind;
  std::string unitId;
  std::string format;
  std::string networkName;
  std::string placement;
  std::string error;
  double revenue = 0;
  // The second SDK's form of the revenue.
  std::int64_t revenueMicros = 0;
  std::string currency;
};
using AdListener = std::function<void(const AdNotice&)>;

class MediationSdk {
 public:
  static inline engine::AppLocal<std::shared_ptr<MediationSdk>> Installed;

  virtual ~MediationSdk() = default;

  virtual void SetHasUserConsent(bool hasConsent) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void Start(const std::string& sdkKey, std::function<void(bool succeeded)> done) = 0;
  virtual void Subscribe(AdFormat format, AdListener listener) = 0;

  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
  virtual void Show(AdFormat format, const std::string& unitId) = 0;

  // Banners and MRecs. A created view is hidden, and loads by itself.
  virtual void CreateView(AdFormat format, const std::string& unitId, const AdViewPlacement& placement) = 0;
  virtual void HideView(AdFormat format, const std::string& unitId) = 0;
  virtual void DestroyBanner(const std::string& unitId) = 0;
  virtual void SetBannerExtraParameter(const std::string& unitId, const std::string& key, const std::string& value) = 0;
  virtual void SetBannerBackgroundColor(const std::string& unitId, engine::Color color) = 0;
  virtual void SetMRecAutoRefresh(const std::string& unitId, bool refreshes) = 0;

  // In density-independent points; 0 when unknown.
  virtual float AdaptiveBannerHeight() const = 0;
  virtual bool IsTablet() const = 0;
  virtual float ScreenDensity() const = 0;
};

// One ad of the second SDK. Destroying it releases it.
class SingleAd {
 public:
  virtual ~SingleAd() = default;

  virtual void Load(const std::map<std::string, std::string>& extras) = 0;
  // A banner is visible once loaded, unless it was hidden.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual float HeightInPixels() const = 0;
};

class SecondAdSdk {
 public:
  enum class BannerSize { Standard, AdaptivePortrait, AdaptiveLandscape };

  static inline engine::AppLocal<std::shared_ptr<SecondAdSdk>> Installed;

  virtual ~SecondAdSdk() = default;

  virtual void Start(std::function<void()> done) = 0;
  virtual void OnAppStateChanged(std::function<void(bool isForeground)> listener) = 0;
  // A banner's full-screen content is reported as Clicked when it opens and as Hidden when it closes.
  virtual std::unique_ptr<SingleAd> CreateBanner(const std::string& unitId, BannerSize size, AdViewPosition position,
                                                 AdListener listener) = 0;
  virtual std::unique_ptr<SingleAd> CreateAppOpen(const std::string& unitId, AdListener listener) = 0;

  virtual void UpdateConsentInformation(bool isUnderAge, std::function<void(bool succeeded)> done) = 0;
  virtual bool CanRequestAds() const = 0;
  virtual void LoadConsentForm(std::function<void(bool succeeded)> done) = 0;
  virtual void ShowConsentForm(std::function<void()> dismissed) = 0;
};

}  // namespace sonarra::sdk
