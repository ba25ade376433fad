/*
 * Converts the mediation SDK's notices into ad records, loads the ad settings and computes retry
 * delays and pixel sizes. The converters fill in Applovin as the mediation and USD as the currency
 * themselves, as neither is read from the notice.
 */
#include "ads/mediation/ad_records.h"

#include <fmt/core.h>

#include "engine/data/resources.h"
#include "engine/device.h"

namespace sonarra {

std::string NameOf(ZBAdsMediation mediation) {
  return mediation == ZBAdsMediation::Applovin ? "Applovin"
         : mediation == ZBAdsMediation::Admob  ? "Admob"
                                               : "LevelPlay";
}

std::string ZBAdImpressionData::ToString() const {
  return fmt::format("[AdInfo Mediation {}, ID: {}, networkName: {}, placement: {}, revenue: {}]", NameOf(Mediation),
                     UnitName, NetworkName, Placement, Revenue);
}

ZBAdInfo GetAdInfo(const sdk::AdNotice& notice) {
  return {ZBAdsMediation::Applovin, notice.unitId, notice.format, notice.revenue, notice.placement};
}

ZBAdImpressionData GetAdImpression(const sdk::AdNotice& notice) {
  return {ZBAdsMediation::Applovin,  notice.revenue,  notice.networkName, notice.unitId, notice.format,
          ZBAdsConfig::CURRENCY_USD, notice.placement};
}

ZBAdError GetAdError(const sdk::AdNotice& notice) { return {notice.unitId, notice.error}; }

sdk::AdViewPlacement ZBAdViewConfiguration::ToMaxAdViewConfiguration() const {
  if (UseCoordinates) return {.coordinates = engine::Vec2(XCoordinate, YCoordinate)};
  return {Position};
}

// While the asset cannot be loaded, callers get a record of empty units, and each further call
// tries the load again. Once loaded, it is kept.
const ZBAdsSettings& ZBAdsSettings::Instance() {
  static const ZBAdsSettings kNoUnits;
  static engine::AppLocal<std::optional<ZBAdsSettings>> asset;
  if (!*asset) asset = engine::Resources::LoadRecord<ZBAdsSettings>("ZBAdsSettings");
  return *asset ? **asset : kNoUnits;
}

// The exponent is capped at 6: a count of 3 gives 8 seconds, and 6 or 60 both give 64. A count of
// 0 would give 1.
float GetRetryTime(int retryCount) { return std::exp2(static_cast<float>(std::min(retryCount, 6))); }

// One dp is one pixel at 160 dpi, so 50 dp at 320 dpi are 100 pixels.
int DpToPixels(float dp) { return static_cast<int>(std::nearbyint(engine::GetDevice().Dpi() * dp / 160)); }

}  // namespace sonarra
