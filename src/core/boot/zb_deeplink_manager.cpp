/*
 * Brings the start link and later ones through one handler. The part after the "?" is stored
 * before the event is posted, so that a listener can read it from DeepLinkFeatures at once.
 */
#include "core/boot/zb_deeplink_manager.h"

#include "ads/analytics/tracking_manager.h"
#include "core/events/event_dispatcher.h"
#include "engine/data/text.h"
#include "engine/device.h"

namespace sonarra {

void ZBDeeplinkManager::InitSingleton() {
  engine::LinkOpened().Connect(*this, &ZBDeeplinkManager::OnDeepLinkActivated);
  if (const std::string link = engine::GetDevice().StartLink(); !link.empty()) OnDeepLinkActivated(link);
}

void ZBDeeplinkManager::OnDeepLinkActivated(const std::string& url) {
  m_deepLinkURL = url;
  if (const auto pieces = engine::text::Split(m_deepLinkURL, '?'); pieces.size() >= 2) {
    m_deepLinkFeatures = pieces[1];
    TrackingManager::Instance().LogEvent(TrackingEventName::DEEPLINK_OPEN, "id", pieces[1]);
    PostEvent(ZBEventID::DeeplinkOpen);
  }
  // Set for a link without a "?" as well, so it doesn't promise that there are features.
  m_isProcessed = true;
}

}  // namespace sonarra
