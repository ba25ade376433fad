#include "server/server.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "server/http/listener.h"
#include "server/http/storage_routes.h"

namespace server {

AppKeys AppKeys::Load(const std::filesystem::path& resources_dir) {
  const auto path = resources_dir / "GameSettings/ConnectionConfigurations.json";
  const auto settings = nlohmann::json::parse(std::ifstream(path), nullptr, false);
  if (!settings.is_object()) throw std::runtime_error("can't read " + path.string());
  return {settings.value("serverKey", ""), settings.value("httpKey", "")};
}

struct Server::Services {
  explicit Services(Options given) : options(std::move(given)), listener(options.log) {
    AddStorageRoutes(listener, options.storage_dir);
    listener.Start(options.bind, options.port);
  }

  Options options;
  Listener listener;
};

Server::Server(Options options) : m_services(std::make_unique<Services>(std::move(options))) {}

Server::~Server() = default;

int Server::Port() const { return m_services->listener.Port(); }

}  // namespace server
