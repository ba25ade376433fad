#pragma once

#include <string>

#include "ads/mediation/ad_records.h"
#include "engine/scene/component.h"

namespace sonarra {

// One ad unit of one format that looks after itself. It does nothing until it is initialised.
class ZBAdFormat : public engine::Component {
 public:
  // Only banners have a position.
  virtual void Initialize(const std::string& id, int targetPos = kNoBanner) = 0;
  virtual bool IsAvailable() const { return m_isLoaded; }
  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() {}
  virtual void DestroyAds() {}

  void UpdateEnable(bool isEnable) { m_isEnable = isEnable; }
  bool IsEnable() const { return m_isEnable; }
  bool IsShowing() const { return m_isShowing; }

 protected:
  static sdk::SecondAdSdk& SecondSdk() { return **sdk::SecondAdSdk::Installed; }

  // Fills the two records that a second-SDK ad reports with.
  void DescribeSecondSdkAd(const char* eventFormat, const char* impressionFormat);
  const ZBAdImpressionData& ImpressionOf(const sdk::AdNotice& notice);
  engine::Routine IEWaitLoad(float delay);
  void RetryLater() { StartRoutine(IEWaitLoad(GetRetryTime(++m_countRetry))); }

  std::string m_adID;
  bool m_isEnable = false;
  ZBAdInfo m_adInfo;
  ZBAdImpressionData m_adImpressionData;
  bool m_isLoaded = false;
  bool m_isShowing = false;
  int m_countRetry = 0;
};

}  // namespace sonarra
