#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/app.h"

// The analytics and attribution SDKs, as far as the game uses them. They may call back on any thread.
namespace sonarra::sdk {

struct EventParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

class AnalyticsSdk {
 public:
  static inline engine::AppLocal<std::shared_ptr<AnalyticsSdk>> Installed;

  virtual ~AnalyticsSdk() = default;

  virtual void CheckAndFixDependencies(std::function<void(bool available)> done) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

  // `completed` is false when the request was cancelled or ended in an error.
  virtual void FetchAndActivate(std::function<void(bool completed)> done) = 0;
  // As text; nothing for a key that the service doesn't hold.
  virtual std::optional<std::string> GetRemoteValue(const std::string& key) const = 0;
};

class AttributionSdk {
 public:
  using Values = std::vector<std::pair<std::string, std::string>>;

  static inline engine::AppLocal<std::shared_ptr<AttributionSdk>> Installed;

  virtual ~AttributionSdk() = default;

  // The conversion data, a JSON text, may come at any time after the start.
  virtual void Initialize(const std::string& devKey, const std::string& appId,
                          std::function<void(const std::string&)> onConversionData) = 0;
  virtual void SetDebugOutput(bool enabled) = 0;
  virtual void Start() = 0;
  virtual void SendEvent(const std::string& name, const Values& values) = 0;
  virtual void LogAdRevenue(const std::string& monetizationNetwork, int mediationNetwork, const std::string& currency,
                            double revenue) = 0;
};

}  // namespace sonarra::sdk
