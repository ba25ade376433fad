#pragma once

#include <memory>

#include "ads/formats/zb_ad_format.h"

namespace sonarra {

class SecondSdkBanner : public ZBAdFormat {
 public:
  void Show() override;
  void DestroyAds() override;

 protected:
  // `Events` is the group of ZBAdsEvent that this banner reports to.
  template <class Events>
  void CreateView(sdk::SecondAdSdk::BannerSize size);
  virtual void OnLoaded() {}

  std::unique_ptr<sdk::SingleAd> m_view;
  int m_targetPosition = kNoBanner;
};

// Takes the place of the mediation's banner when the remote configuration says so.
class AdmobBannerAds : public SecondSdkBanner {
 public:
  void Initialize(const std::string& id, int targetPos) override;
  void Load() override;
  void Show() override;
  void Hide() override;

 private:
  void OnLoaded() override;

  bool m_allowBannerShow = false;
};

// Always at the bottom. It loads only when asked, and stays hidden until it is shown.
class AdmobBannerCollapsible : public SecondSdkBanner {
 public:
  static constexpr char COLLAPSIBLE[] = "collapsible";
  static constexpr char AD_POSITION_BOTTOM[] = "bottom";

  void Initialize(const std::string& id, int targetPos) override;
  void Load() override;
  void Hide() override;
};

}  // namespace sonarra
