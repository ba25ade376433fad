#pragma once

#include <string>

#include "engine/app.h"
#include "engine/data/record.h"

namespace sonarra {

struct ConnectionConfigurations {
  std::string serverUri;
  std::string serverKey;
  std::string httpKey;
  RECORD_FIELDS(serverUri, serverKey, httpKey)

  // The build's settings, with ServerOverride for the address when that is set.
  static ConnectionConfigurations Defaults();
  static inline engine::AppLocal<std::string> ServerOverride;
};

}  // namespace sonarra
