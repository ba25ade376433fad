#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/data/record.h"

namespace sonarra {

struct GeoLocation {
  std::string geoplugin_request;
  int geoplugin_status = 0;
  std::string geoplugin_city;
  std::string geoplugin_region;
  std::string geoplugin_regionCode;
  std::string geoplugin_regionName;
  std::string geoplugin_countryCode;
  std::string geoplugin_countryName;
  RECORD_FIELDS(geoplugin_request, geoplugin_status, geoplugin_city, geoplugin_region, geoplugin_regionCode,
                geoplugin_regionName, geoplugin_countryCode, geoplugin_countryName)
};

// Finds the country from the device's public address, through the service that GameSettings/GeoPluginSettings names.
class GeoPlugin {
 public:
  // "US" when the lookup fails, and empty when the service doesn't know.
  static engine::Task<std::string> GetCountryCode();

 private:
  static engine::Task<std::optional<GeoLocation>> GetGeoLocationData();
};

}  // namespace sonarra
