#pragma once

#include "ads/mediation/ad_records.h"
#include "core/events/singleton_mono.h"

namespace sonarra {

// Tells the game what happens to ads, whichever SDK serves them. Events are raised on the main thread:
//   ZBAdsEvent::Interstitial::OnAdClosedEvent->Connect(*this, &Screen::OnAdClosed);
class ZBAdsEvent : public SingletonMono<ZBAdsEvent> {
  template <class... Args>
  using Event = engine::AppLocal<engine::Signal<Args...>>;

  template <class Format>
  struct Group {
    static inline Event<> OnAdRequestEvent;
    static inline Event<const ZBAdError&> OnAdRequestFailedEvent;
    static inline Event<const ZBAdInfo&> OnAdRequestSuccessEvent;
    static inline Event<const ZBAdInfo&> OnAdShowEvent;
    static inline Event<const ZBAdError&> OnAdShowFailedEvent;
    static inline Event<const ZBAdInfo&> OnAdClickedEvent;
    static inline Event<const ZBAdInfo&> OnAdClosedEvent;

    static void OnAdRequest() { OnAdRequestEvent->Emit(); }
    static void OnAdRequestFailed(const ZBAdError& error) { OnAdRequestFailedEvent->Emit(error); }
    static void OnAdRequestSuccess(const ZBAdInfo& info) { OnAdRequestSuccessEvent->Emit(info); }
    static void OnAdShow(const ZBAdInfo& info) { OnAdShowEvent->Emit(info); }
    static void OnAdShowFailed(const ZBAdError& error) { OnAdShowFailedEvent->Emit(error); }
    static void OnAdClicked(const ZBAdInfo& info) { OnAdClickedEvent->Emit(info); }
    static void OnAdClosed(const ZBAdInfo& info) { OnAdClosedEvent->Emit(info); }
  };

  template <class Format>
  struct PaidGroup : Group<Format> {
    static inline Event<const ZBAdImpressionData&> OnAdPaidEvent;

    // The hub's own paid event follows.
    static void OnAdPaid(const ZBAdImpressionData& impression) {
      OnAdPaidEvent->Emit(impression);
      ZBAdsEvent::OnAdPaid(impression);
    }
  };

 public:
  struct Interstitial : PaidGroup<Interstitial> {};
  struct Rewarded : PaidGroup<Rewarded> {};
  struct Banner : PaidGroup<Banner> {};
  struct AppOpen : PaidGroup<AppOpen> {};
  // Its impressions are reported as a banner's.
  struct BannerCollapsible : Group<BannerCollapsible> {};

  static inline Event<> OnSDKInitializeSuccessEvent;
  // Every impression of every format.
  static inline Event<const ZBAdImpressionData&> OnAdPaidEvent;

  static void OnSDKInitializeSuccess() { OnSDKInitializeSuccessEvent->Emit(); }
  static void OnAdPaid(const ZBAdImpressionData& impression) { OnAdPaidEvent->Emit(impression); }

  // A full-screen ad is up, or has only just closed.
  bool IsShowingAds = false;
};

}  // namespace sonarra
