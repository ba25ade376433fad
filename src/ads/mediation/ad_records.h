#pragma once

#include <string>

#include "ads/sdk/ad_sdks.h"
#include "engine/data/record.h"

namespace sonarra {

enum class ZBAdsMediation { Applovin = 0, Admob = 1, LevelPlay = 2 };
using ZBAdViewPosition = sdk::AdViewPosition;

// As the analytics reports know it.
std::string NameOf(ZBAdsMediation mediation);

struct ZBAdsConfig {
  static constexpr char CURRENCY_USD[] = "USD";
  static constexpr char AD_FORMAT_BANNER[] = "BANNER";
  static constexpr char AD_FORMAT_INTERSTITIAL[] = "INTER";
  static constexpr char AD_FORMAT_REWARDED[] = "REWARDED";
  static constexpr char AD_FORMAT_APPOPEN[] = "APP_OPEN";
  static constexpr char AD_FORMAT_MREC[] = "MREC";
  static constexpr char AD_FORMAT_BANNER_COLLAPSIBLE[] = "BANNER_COLLAPSIBLE";
  static constexpr char AD_NETWORK_GOOGLE[] = "Google AdMob";
};

struct ZBAdInfo {
  ZBAdsMediation Mediation = ZBAdsMediation::Applovin;
  std::string AdID;
  std::string Format;
  double Revenue = 0;
  std::string Placement;
};

struct ZBAdImpressionData {
  ZBAdsMediation Mediation = ZBAdsMediation::Applovin;
  double Revenue = 0;
  std::string NetworkName;
  std::string UnitName;
  std::string Format;
  std::string Currency;
  std::string Placement;

  std::string ToString() const;
};

struct ZBAdError {
  std::string AdID;
  std::string Message;

  std::string ToString() const { return "ID: " + AdID + "\n Error by: " + Message; }
};

// From a notice of the mediation SDK.
ZBAdInfo GetAdInfo(const sdk::AdNotice& notice);
ZBAdImpressionData GetAdImpression(const sdk::AdNotice& notice);
ZBAdError GetAdError(const sdk::AdNotice& notice);

// Where an MRec goes: a named place, or its top left corner in density-independent points.
struct ZBAdViewConfiguration {
  explicit ZBAdViewConfiguration(ZBAdViewPosition position) : Position(position) {}
  ZBAdViewConfiguration(float x, float y) : XCoordinate(x), YCoordinate(y), UseCoordinates(true) {}

  sdk::AdViewPlacement ToMaxAdViewConfiguration() const;

  ZBAdViewPosition Position = ZBAdViewPosition::TopLeft;
  float XCoordinate = 0;
  float YCoordinate = 0;
  bool UseCoordinates = false;
};

// The SDK key and the ad units. An empty unit switches its format off.
struct ZBAdsSettings {
  static const ZBAdsSettings& Instance();

  std::string ApplovinSDKKey;
  std::string MAX_AdInterstitialID;
  std::string MAX_AdInterstitialBackupID;
  std::string MAX_AdRewardedID;
  std::string MAX_AdBannerID;
  std::string MAX_MRECsID;
  std::string MAX_AppOpenID;
  std::string AndroidAppOpenID;
  std::string AndroidBannerID;
  std::string AM_AndroidBannerCollapsibleID;
  RECORD_FIELDS(ApplovinSDKKey, MAX_AdInterstitialID, MAX_AdInterstitialBackupID, MAX_AdRewardedID, MAX_AdBannerID,
                MAX_MRECsID, MAX_AppOpenID, AndroidAppOpenID, AndroidBannerID, AM_AndroidBannerCollapsibleID)
};

// Values of the remote BannerPosition; any other than these two is the top too.
inline constexpr int kNoBanner = 0;
inline constexpr int kBannerAtBottom = 1;
inline constexpr int kBannerAtTop = 2;

// 2, 4, 8 and so on up to 64 seconds, for the first, second, third failure in a row.
float GetRetryTime(int retryCount);
int DpToPixels(float dp);

}  // namespace sonarra
