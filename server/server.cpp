/*
 * Brings the HTTP listener and the UDP battle rooms up together on one port number and holds them
 * until destruction. The listener starts first, because the rooms take whatever port it was given.
 */
#include "server/server.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "server/api/api.h"
#include "server/geo_route.h"
#include "server/http/listener.h"
#include "server/http/storage_routes.h"
#include "server/rooms/room_server.h"

namespace server {

AppKeys AppKeys::Load(const std::filesystem::path& resourcesDir) {
  const auto path = resourcesDir / "GameSettings/ConnectionConfigurations.json";
  // With exceptions off, a missing file or malformed JSON yields a discarded value, which the
  // object check below turns into the throw.
  const auto settings = nlohmann::json::parse(std::ifstream(path), nullptr, false);
  if (!settings.is_object()) throw std::runtime_error("can't read " + path.string());
  return {settings.value("serverKey", ""), settings.value("httpKey", "")};
}

struct Server::Services {
  explicit Services(Options given) : options(std::move(given)), api(options), listener(options.log) {
    AddStorageRoutes(listener, options.storageDir);
    AddGeoRoute(listener, options.countryByAddress);
    api.AddRoutes(listener);
    listener.Start(options.bind, options.port);
    rooms.emplace(RoomServerSettings{.bind = options.bind,
                                     .port = listener.Port(),
                                     .max_peers_per_address = options.roomPeersPerAddress,
                                     .log = options.log});
  }

  Options options;
  // Optional because it can be built only once the listener knows its port.
  std::optional<RoomServer> rooms;
  Api api;
  Listener listener;  // After what its routes use, so that it stops first.
};

Server::Server(Options options) {
  // A number that is free for HTTP may be in use for UDP; when any port will do, take another.
  constexpr int kAttempts = 5;
  for (int attempt = 1; !m_services; ++attempt) {
    try {
      // Copies the options, as a retry needs them again; a throw here destroys the half-built
      // services, listener included, and leaves `m_services` null, so the loop goes on.
      m_services = std::make_unique<Services>(options);
    } catch (const RoomServer::CannotListen&) {
      if (options.port != 0 || attempt == kAttempts) throw;
    }
  }
}

Server::~Server() = default;

int Server::Port() const { return m_services->listener.Port(); }

std::size_t Server::MaxConnections() const { return m_services->listener.MaxConnections(); }

}  // namespace server
