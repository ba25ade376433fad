/*
 * Fills the records that second-SDK ads report with and runs the delayed load used for first loads
 * and retries.
 */
#include "ads/formats/zb_ad_format.h"

namespace sonarra {

void ZBAdFormat::DescribeSecondSdkAd(const char* eventFormat, const char* impressionFormat) {
  m_adInfo = {ZBAdsMediation::Admob, m_adID, eventFormat};
  m_adImpressionData = {ZBAdsMediation::Admob, 0, ZBAdsConfig::AD_NETWORK_GOOGLE, m_adID, impressionFormat};
}

const ZBAdImpressionData& ZBAdFormat::ImpressionOf(const sdk::AdNotice& notice) {
  // Revenue arrives in millionths: 2500000 becomes 2.5 units of the currency.
  m_adImpressionData.Revenue = static_cast<float>(notice.revenueMicros) / 1e6f;
  m_adImpressionData.Currency = notice.currency;
  return m_adImpressionData;
}

engine::Routine ZBAdFormat::IEWaitLoad(float delay) {
  co_await engine::Seconds(delay);
  Load();
}

}  // namespace sonarra
