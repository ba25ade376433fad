/*
 * Loads the connection settings, using default fields when no record can be read. A non-empty
 * ServerOverride replaces the address alone; both keys stay as loaded.
 */
#include "backend/connection_configurations.h"

#include "engine/data/resources.h"

namespace sonarra {

ConnectionConfigurations ConnectionConfigurations::Defaults() {
  auto settings = engine::Resources::LoadRecord<ConnectionConfigurations>("GameSettings/ConnectionConfigurations")
                      .value_or(ConnectionConfigurations{});
  if (!ServerOverride->empty()) settings.serverUri = *ServerOverride;
  return settings;
}

}  // namespace sonarra
