/*
 * Registers a route that looks up the caller's address, as the HTTP library reports it, in a fixed
 * table.
 */
#include "server/geo_route.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

namespace server {

namespace {

constexpr int kFound = 200;
constexpr int kUnknown = 404;

}  // namespace

void AddGeoRoute(httplib::Server& http, std::map<std::string, std::string> countryByAddress) {
  http.Get("/json.gp",
           [countries = std::move(countryByAddress)](const httplib::Request& request, httplib::Response& response) {
             nlohmann::json reply{{"geoplugin_request", request.remote_addr}};
             const auto found = countries.find(request.remote_addr);
             // This status is a field of the JSON body; the status of the HTTP response isn't set
             // here.
             reply["geoplugin_status"] = found == countries.end() ? kUnknown : kFound;
             if (found != countries.end()) reply["geoplugin_countryCode"] = found->second;
             response.set_content(reply.dump(), "application/json");
           });
}

}  // namespace server
