#pragma once

#include <variant>
#include <vector>

#include "services/rooms/protocol.h"

namespace rooms {

// Carries messages to the room server and back, reliably and in order.
class Link {
 public:
  struct Opened {};
  struct Lost {
    DisconnectCause Cause;
  };
  using Event = std::variant<Opened, Lost, protocol::Notice>;

  virtual ~Link() = default;

  // Answered by Opened or Lost.
  virtual void Open() = 0;
  // What was sent is still delivered; nothing more of this connection is received.
  virtual void Close() = 0;
  virtual void Send(const protocol::Request& request) = 0;
  virtual std::vector<Event> Receive() = 0;
};

}  // namespace rooms
