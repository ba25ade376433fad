/*
 * A clock without state of its own that asks the system at each call.
 */
#pragma once

#include "engine/ports/clock.h"

namespace platform {

class SystemClock : public engine::Clock {
 public:
  double Monotonic() const override;
  double UnixTime() const override;
  int UtcOffset() const override;
};

}  // namespace platform
