#pragma once

#include <memory>

#include "ads/formats/zb_ad_format.h"
#include "engine/data/date_time.h"

namespace sonarra {

// The full-screen ad for the player's return to the app. It never shows over another ad.
class AppOpenAdFormat : public ZBAdFormat {
 public:
  void Load() override;
  void Show() override;

 protected:
  virtual void RequestAd() = 0;
  virtual void PresentAd() = 0;
  // What both SDKs' notices mean alike.
  void Handle(const sdk::AdNotice& notice, const ZBAdInfo& info);
  engine::Routine IEShowOnReturn();

 private:
  bool m_isAppOpenLoading = false;
};

class MAXAppOpenAds : public AppOpenAdFormat {
 public:
  void Initialize(const std::string& id, int targetPos) override;
  bool IsAvailable() const override;

 private:
  void RequestAd() override;
  void PresentAd() override;
  void OnApplicationPause(bool paused) override;
  void OnNotice(const sdk::AdNotice& notice);
};

class AdmobAppOpenAds : public AppOpenAdFormat {
 public:
  void Initialize(const std::string& id, int targetPos) override;
  bool IsAvailable() const override;

 private:
  void RequestAd() override;
  void PresentAd() override { m_appOpenAds->Show(); }
  void OnNotice(const sdk::AdNotice& notice);

  std::unique_ptr<sdk::SingleAd> m_appOpenAds;
  engine::DateTime m_loadTimeAppOpen;
};

}  // namespace sonarra
