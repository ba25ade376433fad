/*
 * Answers both ad SDK interfaces with one kind of ad unit, which advertises whatever the promoter
 * given to Install returns. Mediation keeps its units by id and passes their notices to the
 * listeners subscribed for the format; SecondSdk hands each unit to its caller with that caller's
 * own listener. A unit has to be loaded before anything appears: Load waits a moment, FinishLoad
 * checks the network and tells the outcome, and then a full-screen ad can be opened or a view
 * made. Notices are told from inside these calls, so a listener may run while a unit is still in
 * the middle of Show.
 */
#include "services/ads/house_ads.h"

#include <optional>
#include <vector>

#include "engine/data/prefs.h"
#include "engine/device.h"
#include "engine/frame_time.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"

namespace sonarra::house_ads {
namespace {

using sdk::AdFormat;
using sdk::AdListener;
using Kind = sdk::AdNotice::Kind;
using Promoter = std::function<Promotion()>;

constexpr float kLoadSeconds = 0.3f;
// In unscaled time, so slowing or pausing the game doesn't stretch the wait.
constexpr double kStandInSeconds = 1;
constexpr char kConsentKey[] = "house_ads_consent";
// Tell picks a name by the number of the format, so the order here must follow that of AdFormat.
constexpr const char* kFormatNames[] = {"INTER", "REWARDED", "APP_OPEN", "BANNER", "MREC"};

// Keeps the pictures of a loaded full-screen ad read, while it waits to be shown.
struct PictureKeeper : engine::Component {
  explicit PictureKeeper(Promoter promoter) : promoter(std::move(promoter)) {}

  void Keep() {
    promotion = promoter();
    m_waited = 0;
    PrepareFullScreenAd(*promotion);
  }

  void Update() override {
    // Empty once TakePromotion has handed the promotion over; the next load fills it again.
    if (!promotion) return;
    // An ad loaded before the catalogue came looks again now and then.
    if (promotion->isStandIn && (m_waited += engine::Time::UnscaledDelta()) >= kStandInSeconds) return Keep();
    // Goes on even after the pictures are read, as they are kept only while they are asked for in
    // every frame.
    PrepareFullScreenAd(*promotion);
  }

  Promoter promoter;
  std::optional<Promotion> promotion;

 private:
  double m_waited = 0;
};

// Goes from canvas units to world units to pixels. If a world unit spans 100 canvas units and 108
// pixels, the banner is 150 * 108 / 100 = 162 pixels high.
float BannerPixels() { return kBannerHeight * engine::Camera::PixelsPerUnit() / engine::kCanvasUnitsPerWorldUnit; }

// One ad unit, of either SDK.
class Ad : public sdk::SingleAd, public engine::Object {
 public:
  Ad(AdFormat format, std::string unitId, sdk::AdViewPlacement placement, Promoter promoter, AdListener listener)
      : m_format(format),
        m_unitId(std::move(unitId)),
        m_placement(placement),
        m_promoter(std::move(promoter)),
        m_listener(std::move(listener)) {}
  ~Ad() override { RemoveView(); }

  // True from the first successful load. Show uses it up for a full-screen ad, but not for a view.
  bool IsReady() const { return m_isLoaded; }
  float HeightInPixels() const override { return BannerPixels(); }

  void Load(const std::map<std::string, std::string>&) override {
    // Clearing the flag as it is read lets just one load after a showing skip the wait; its
    // outcome is told before this call returns.
    if (std::exchange(m_isNextFetched, false)) return FinishLoad();
    tween::Sequence(engine::Scenes::SystemRoot())
        .AppendInterval(kLoadSeconds)
        .AppendCallback(engine::Bind(*this, &Ad::FinishLoad));
  }

  void Show() override {
    if (IsView()) return SetVisible(true);
    // One load pays for one showing: a second Show with no load between them ends here.
    if (!std::exchange(m_isLoaded, false)) return Tell(Kind::DisplayFailed, "AdNotReady");
    std::function<void()> onReward;
    // Stays empty for the other formats, since the mere presence of this callback makes the ad a
    // rewarded one.
    if (m_format == AdFormat::Rewarded) onReward = engine::Bind(*this, [this] { Tell(Kind::RewardReceived); });
    ShowFullScreenAd(TakePromotion(), onReward, engine::Bind(*this, [this] { Tell(Kind::Hidden); }));
    // The next one is fetched while this one is on screen, so that its load and its notice don't fall into play. An
    // app-open ad comes back only with the app, so its next one keeps its time.
    m_isNextFetched = m_format != AdFormat::AppOpen;
    // Told after the flag above is set, so that a listener which loads the next ad from this
    // notice finds it.
    Tell(Kind::Displayed);
    Tell(Kind::RevenuePaid);
  }

  void Hide() override { SetVisible(false); }

  // Remembers the wish even if it can't be met yet: a view shown before its load is done comes up
  // when FinishLoad calls this again. Hiding only deactivates the node, so showing it again makes
  // no new view.
  void SetVisible(bool visible) {
    m_isWanted = visible;
    if (!visible || !m_isLoaded) {
      if (m_view) m_view->SetActive(false);
      return;
    }
    // Made only now, as there may have been no catalogue to advertise when it loaded.
    if (!m_view) {
      m_view = CreateView(m_format, m_placement, m_promoter());
      // Told once for each view made, not each time it is shown; a reload that replaces the view
      // tells it again.
      Tell(Kind::RevenuePaid);
    }
    m_view->SetActive(true);
  }

 private:
  bool IsView() const { return m_format == AdFormat::Banner || m_format == AdFormat::MRec; }

  void FinishLoad() {
    // Asked at the end of the wait, so a connection lost meanwhile counts. A failure leaves an
    // earlier load and its view as they were.
    if (!engine::GetDevice().IsReachable()) return Tell(Kind::LoadFailed, "NoNetwork");
    m_isLoaded = true;
    if (!IsView()) KeepPromotion();
    // Must come before SetVisible, which keeps a view it finds and would leave the old promotion
    // up.
    RemoveView();
    Tell(Kind::Loaded);
    // The wish is read after Loaded is told, so a listener that shows or hides the view from that
    // notice is heeded.
    if (IsView()) SetVisible(m_isWanted);
  }

  // Chosen as the ad loads, so that its pictures are read before it opens.
  void KeepPromotion() {
    if (!m_keeper) m_keeper = &engine::Scenes::SystemRoot().AddChild("HouseAdPictures").Add<PictureKeeper>(m_promoter);
    m_keeper->Keep();
  }

  // Empties the keeper, so that a kept promotion serves one showing. If none is kept, the promoter
  // is asked on the spot and the ad opens without prepared pictures.
  Promotion TakePromotion() {
    if (!m_keeper || !m_keeper->promotion) return m_promoter();
    return *std::exchange(m_keeper->promotion, std::nullopt);
  }

  void RemoveView() {
    if (engine::Node* view = std::exchange(m_view, nullptr)) view->Destroy();
  }

  void Tell(Kind kind, std::string error = {}) const {
    m_listener({.kind = kind,
                .unitId = m_unitId,
                .format = kFormatNames[static_cast<int>(m_format)],
                .networkName = "House",
                .error = std::move(error),
                .currency = "USD"});
  }

  AdFormat m_format;
  std::string m_unitId;
  sdk::AdViewPlacement m_placement;
  Promoter m_promoter;
  AdListener m_listener;
  engine::Ref<engine::Node> m_view;
  engine::Ref<PictureKeeper> m_keeper;
  bool m_isLoaded = false;
  bool m_isNextFetched = false;
  bool m_isWanted = false;
};

class Mediation : public sdk::MediationSdk {
 public:
  explicit Mediation(Promoter promoter) : m_promoter(std::move(promoter)) {}

  // House ads gather nothing, have one look, and don't change while they are up.
  void SetHasUserConsent(bool) override {}
  void SetDoNotSell(bool) override {}
  void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
  void SetBannerBackgroundColor(const std::string&, engine::Color) override {}
  void SetMRecAutoRefresh(const std::string&, bool) override {}

  void Start(const std::string&, std::function<void(bool)> done) override { done(true); }
  void Subscribe(AdFormat format, AdListener listener) override { m_listeners[format].push_back(std::move(listener)); }

  void Load(AdFormat format, const std::string& unitId) override { UnitOf(format, unitId).Load({}); }
  // Looks without making a unit, unlike UnitOf: an unknown id is simply not ready.
  bool IsReady(AdFormat, const std::string& unitId) const override {
    return m_units.contains(unitId) && m_units.at(unitId).IsReady();
  }
  void Show(AdFormat format, const std::string& unitId) override { UnitOf(format, unitId).Show(); }

  void CreateView(AdFormat format, const std::string& unitId, const sdk::AdViewPlacement& placement) override {
    // UnitOf would otherwise find the old unit and ignore the new placement.
    m_units.erase(unitId);
    UnitOf(format, unitId, placement).Load({});
  }
  void HideView(AdFormat format, const std::string& unitId) override { UnitOf(format, unitId).Hide(); }
  void DestroyBanner(const std::string& unitId) override { m_units.erase(unitId); }

  // Pixels divided by density, rounded up: at 320 dpi the density is 2, so 163 pixels give 81.5
  // and then 82.
  float AdaptiveBannerHeight() const override { return std::ceil(BannerPixels() / ScreenDensity()); }
  // Goes by shape, not size: 1536 by 2048 passes, as 2048 is below 2457.6, while 1080 by 2400
  // doesn't, as its limit is 1728.
  bool IsTablet() const override { return engine::Screen::Size().y < 1.6f * engine::Screen::Size().x; }
  float ScreenDensity() const override { return engine::GetDevice().Dpi() / 160; }

 private:
  // Finds the unit or makes it. Format and placement matter only when it is made. The reference
  // stays valid as other units come and go, since a std::map doesn't move its elements.
  Ad& UnitOf(AdFormat format, const std::string& unitId, const sdk::AdViewPlacement& placement = {}) {
    // Looks the listeners up at each notice, so one that subscribes after the unit was made is
    // told too.
    const auto tellAll = [this, format](const sdk::AdNotice& notice) {
      for (const AdListener& listener : m_listeners[format]) listener(notice);
    };
    return m_units.try_emplace(unitId, format, unitId, placement, m_promoter, tellAll).first->second;
  }

  Promoter m_promoter;
  std::map<AdFormat, std::vector<AdListener>> m_listeners;
  std::map<std::string, Ad> m_units;
};

struct AppStateNotifier : engine::Component {
  explicit AppStateNotifier(std::function<void(bool)> listener) : listener(std::move(listener)) {}
  // Turned round, as the listener expects true when the app comes back.
  void OnApplicationPause(bool paused) override { listener(!paused); }

  std::function<void(bool)> listener;
};

class SecondSdk : public sdk::SecondAdSdk {
 public:
  explicit SecondSdk(Promoter promoter) : m_promoter(std::move(promoter)) {}

  void Start(std::function<void()> done) override { done(); }
  void OnAppStateChanged(std::function<void(bool)> listener) override {
    engine::Scenes::PersistentRoot().AddChild("AppStateNotifier").Add<AppStateNotifier>(std::move(listener));
  }

  std::unique_ptr<sdk::SingleAd> CreateBanner(const std::string& unitId, BannerSize, sdk::AdViewPosition position,
                                              AdListener listener) override {
    auto banner =
        std::make_unique<Ad>(AdFormat::Banner, unitId, sdk::AdViewPlacement{position}, m_promoter, std::move(listener));
    // Wanted from the start, so the banner appears as soon as its load succeeds, with no call to
    // Show.
    banner->SetVisible(true);
    return banner;
  }
  std::unique_ptr<sdk::SingleAd> CreateAppOpen(const std::string& unitId, AdListener listener) override {
    return std::make_unique<Ad>(AdFormat::AppOpen, unitId, sdk::AdViewPlacement{}, m_promoter, std::move(listener));
  }

  void UpdateConsentInformation(bool, std::function<void(bool)> done) override {
    done(engine::GetDevice().IsReachable());
  }
  // Asks whether the form was answered, not how: a refusal is stored as 0, and the key is there
  // all the same.
  bool CanRequestAds() const override { return engine::Prefs::HasKey(kConsentKey); }
  void LoadConsentForm(std::function<void(bool)> done) override { done(engine::GetDevice().IsReachable()); }
  void ShowConsentForm(std::function<void()> dismissed) override {
    // The namespace is spelled out because the bare name would find this method instead of the
    // function.
    house_ads::ShowConsentForm([dismissed](bool agreed) {
      // Stored first, so that CanRequestAds already sees the answer when asked from `dismissed`.
      engine::Prefs::SetInt(kConsentKey, agreed);
      dismissed();
    });
  }

 private:
  Promoter m_promoter;
};

}  // namespace

void Install(std::function<Promotion()> nextPromotion) {
  sdk::MediationSdk::Installed = std::make_shared<Mediation>(nextPromotion);
  sdk::SecondAdSdk::Installed = std::make_shared<SecondSdk>(nextPromotion);
}

}  // namespace sonarra::house_ads
