#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "server/server.h"
#include "support/temp_dir.h"

namespace test {

// The real server, in this process, on a free loopback port, with a data folder of its own.
class TestServer {
 public:
  enum class Storage {
    Empty,  // A temporary folder, for `Put` to fill.
    Built,  // The storage folder that the build made.
  };

  explicit TestServer(Storage storage = Storage::Empty);
  ~TestServer();

  // What `--server` takes: "http://127.0.0.1:PORT", with no slash at the end.
  std::string Url() const;
  int Port() const { return m_options.port; }
  const server::Options& Options() const { return m_options; }

  // Writes a file that is then served as /storage/`name`. Only for `Storage::Empty`.
  void Put(const std::string& name, std::string_view bytes);

  // From now on /json.gp tells a caller at `address` that it is in `country`. Restarts the server.
  void GiveCountry(const std::string& address, const std::string& country);
  // As --room-peers-per-address. Restarts the server.
  void LimitRoomPeersPerAddress(std::size_t peers);

  void Stop();
  // Starts again after `Stop`, on the same port and data.
  void Start();

  // Moves the server's clock, which otherwise follows the real one.
  void SetTime(std::chrono::system_clock::time_point now);
  void Advance(std::chrono::seconds time);

  // Every line logged so far.
  std::string Log() const;

 private:
  TempDir m_tempDir;
  std::filesystem::path m_folder;
  server::Options m_options;
  std::atomic<std::chrono::system_clock::duration> m_clockOffset{};
  mutable std::mutex m_logMutex;
  std::string m_log;
  std::unique_ptr<server::Server> m_server;
};

}  // namespace test
