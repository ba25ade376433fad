#pragma once

#include <map>
#include <string>

namespace httplib {
class Server;
}

namespace server {

// Serves /json.gp: the caller's country, from a table by address, in the form of a geolocation service. An address
// that the table lacks gets a reply with no country.
void AddGeoRoute(httplib::Server& http, std::map<std::string, std::string> countryByAddress);

}  // namespace server
