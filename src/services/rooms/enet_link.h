#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "services/rooms/link.h"

namespace rooms {

struct LinkSettings {
  // The rooms are at the host and port number of the server's URL.
  static LinkSettings ForServer(std::string_view url);

  std::string Host;  // empty when there is no server to reach
  int Port = 0;
  std::chrono::milliseconds ConnectTimeout{5000};
  std::chrono::milliseconds SilenceTimeout{10000};
  // The address to send from, for tests that play players of many addresses; the game leaves it to the system.
  std::string LocalAddress;
};

// A link over ENet. Each connection is served by a thread of its own, so it outlasts a pause, an ad or a long load.
class EnetLink : public Link {
 public:
  explicit EnetLink(LinkSettings settings);
  ~EnetLink() override;

  void Open() override;
  void Close() override;
  void Send(const protocol::Request& request) override;
  std::vector<Event> Receive() override;

 private:
  class Connection;

  LinkSettings m_settings;
  std::unique_ptr<Connection> m_connection;
  std::vector<std::unique_ptr<Connection>> m_closing;  // still saying goodbye
};

}  // namespace rooms
