/*
 * Asks a web service where the device is and reduces the answer to a country code. GetCountryCode
 * awaits GetGeoLocationData, which fetches from ServiceUrl and parses the JSON body; a network
 * failure and a parse failure are both logged there and come back as an empty optional.
 */
#include "backend/geo_plugin.h"

#include <fmt/format.h>

#include "backend/connection_configurations.h"
#include "engine/data/log.h"
#include "engine/data/resources.h"
#include "engine/net/http.h"

namespace sonarra {
namespace {

struct GeoPluginSettings {
  std::string url;
  RECORD_FIELDS(url)
};

std::string ServiceUrl() {
  // The default service is the game's own server, which --server moves.
  if (!ConnectionConfigurations::ServerOverride->empty()) return *ConnectionConfigurations::ServerOverride + "/json.gp";
  const auto settings = engine::Resources::LoadRecord<GeoPluginSettings>("GameSettings/GeoPluginSettings");
  return settings ? settings->url : "";
}

}  // namespace

engine::Task<std::string> GeoPlugin::GetCountryCode() {
  const std::optional<GeoLocation> location = co_await GetGeoLocationData();
  co_return location ? location->geoplugin_countryCode : "US";
}

engine::Task<std::optional<GeoLocation>> GeoPlugin::GetGeoLocationData() {
  auto fetch = engine::Http::Fetch({.url = ServiceUrl(), .connectTimeout = 0, .stallTimeout = 0});
  const engine::HttpResponse response = co_await fetch;
  if (!response.IsSuccess()) {
    // A bad status may come without an error text; a 404, for example, is then logged as "HTTP
    // 404".
    const std::string reason = response.error.empty() ? fmt::format("HTTP {}", response.status) : response.error;
    engine::Log::Error("[GeoPlugin] Can't get Country Code due to network error: " + reason);
    co_return std::nullopt;
  }
  const auto location = engine::FromJson<GeoLocation>(response.body);
  if (!location) {
    engine::Log::Error(fmt::format("[GeoPlugin] Can't parse json data: {} - with error message: {}", response.body,
                                   "The reply is not a location"));
  }
  // Empty after a parse failure too, so GetCountryCode then answers "US".
  co_return location;
}

}  // namespace sonarra
