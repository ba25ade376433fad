#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "server/rooms/room_server.h"

namespace server {

inline constexpr int kDefaultPort = 7460;

using Clock = std::function<std::chrono::system_clock::time_point()>;
// Called from any of the server's threads.
using LogSink = std::function<void(std::string_view line)>;

// The two keys that every copy of the game carries.
struct AppKeys {
  std::string serverKey;
  std::string httpKey;

  // Reads the game's own connection settings. Throws when they can't be read.
  static AppKeys Load(const std::filesystem::path& resourcesDir);
};

struct Options {
  std::string bind = "127.0.0.1";
  int port = kDefaultPort;  // 0 takes any free port.
  std::filesystem::path dataDir;
  std::filesystem::path storageDir;
  std::string database;       // A PostgreSQL connection string; empty for an SQLite file in `dataDir`.
  std::string signingSecret;  // Empty for the one kept in `dataDir`.
  AppKeys keys;
  // The country that /json.gp tells each caller's address; any other gets none.
  std::map<std::string, std::string> countryByAddress;
  // Battle-room peers from one address (for IPv6, one /64) at once.
  std::size_t roomPeersPerAddress = RoomServerSettings{}.max_peers_per_address;
  Clock clock = std::chrono::system_clock::now;
  LogSink log = [](std::string_view) {};
};

// Everything sonarra-server offers. It serves on threads of its own from construction to destruction.
class Server {
 public:
  // Throws when the port is taken or the data can't be opened.
  explicit Server(Options options);
  ~Server();

  int Port() const;
  // The HTTP connections held at once, which the open-file limit bounds.
  std::size_t MaxConnections() const;

 private:
  struct Services;
  std::unique_ptr<Services> m_services;
};

}  // namespace server
