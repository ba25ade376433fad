#include "app/services.h"

#include "backend/connection_configurations.h"
#include "battle/realtime.h"
#include "services/backend/http_backend_client.h"
#include "services/rooms/enet_link.h"
#include "services/rooms/room_client.h"

namespace sonarra {

void InstallServices([[maybe_unused]] const GameOptions& options) {
  // Storage

  // Ads, analytics and remote configuration

  // Backend
  ConnectionConfigurations::ServerOverride = options.serverUrl;
  backend::HttpBackendClient::Install();

  // Rooms
  const std::string serverUrl =
      options.serverUrl.empty() ? ConnectionConfigurations::Defaults().serverUri : options.serverUrl;
  const std::string serverUrl = options.serverUrl.empty()
                                    ? sonarra::ConnectionConfigurations::Defaults().serverUri
                                    : options.serverUrl;
      options.serverUrl.empty() ? sonarra::ConnectionConfigurations::Defaults().serverUri : options.serverUrl;
  auto link = std::make_unique<rooms::EnetLink>(rooms::LinkSettings::ForServer(serverUrl));
  Realtime::Install(std::make_unique<rooms::RoomClient>(std::move(link)));
}

}  // namespace sonarra
