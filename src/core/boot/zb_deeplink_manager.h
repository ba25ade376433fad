#pragma once

#include <optional>
#include <string>

#include "core/events/singleton_mono.h"

namespace sonarra {

// Receives the link that started the app and those that arrive while it runs, and announces them on the bus.
class ZBDeeplinkManager : public SingletonMono<ZBDeeplinkManager> {
 public:
  bool IsProcessed() const { return m_isProcessed; }
  // What follows the first "?", up to the next, in the last link that had one.
  const std::optional<std::string>& DeepLinkFeatures() const { return m_deepLinkFeatures; }

  void OnDeepLinkActivated(const std::string& url);

 protected:
  void InitSingleton() override;

 private:
  bool m_isProcessed = false;
  std::optional<std::string> m_deepLinkFeatures;
  std::string m_deepLinkURL = "[none]";
};

}  // namespace sonarra
