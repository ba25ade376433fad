/*
 * Runs a server inside the test process on a temporary folder and lets a test change its files,
 * options and clock. The constructor fills the options once and starts the server; each later
 * start builds a new one from the same options. The clock and log callbacks use this object's own
 * members, so they keep working across restarts.
 */
#include "support/test_server.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>

#include "server/store/crypto.h"
#include "server/store/database.h"
#include "support/lockstep_link.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// Goes up two levels from the program: /b/bin/t gives /b/share/sonarra.
fs::path ShareDir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/sonarra"; }

// `./dev check` names a PostgreSQL here, in which each server gets a schema of its own.
std::string ChooseDatabase() {
  const char* postgres = std::getenv("SONARRA_TEST_DATABASE");
  if (postgres == nullptr) return "";
  const std::string schema = "test_" + server::RandomHex(8);
  server::Database database(postgres, "");
  server::Transaction transaction(database, server::Access::Write);
  transaction.Execute("CREATE SCHEMA " + schema);
  // Without the commit the new schema would be rolled back and the server's own connections would
  // not find it.
  transaction.Commit();
  return fmt::format("{} options=-csearch_path={}", postgres, schema);
}

}  // namespace

TestServer::TestServer(Storage storage) : m_folder(m_tempDir.Path()) {
  fs::create_directory(m_folder / "storage");
  // Port 0 lets the system pick a free port.
  m_options.port = 0;
  m_options.dataDir = m_folder / "data";
  m_options.storageDir = (storage == Storage::Built ? ShareDir() : m_folder) / "storage";
  m_options.database = ChooseDatabase();
  m_options.keys = server::AppKeys::Load(ShareDir() / "resources");
  m_options.clock = [this] { return std::chrono::system_clock::now() + m_clockOffset.load(); };
  m_options.log = [this](std::string_view line) {
    // Lets a test read the log while the server is writing to it.
    const std::lock_guard lock(m_logMutex);
    m_log.append(line).push_back('\n');
  };
  Start();
}

// The server is the last member and so is destroyed first, while the log, its mutex and the clock
// offset still exist.
TestServer::~TestServer() = default;

std::string TestServer::Url() const { return fmt::format("http://127.0.0.1:{}", Port()); }

void TestServer::Put(const std::string& name, std::string_view bytes) {
  const fs::path path = m_folder / "storage" / name;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

void TestServer::Stop() {
  m_server.reset();
  LockstepLink::NetworkChanged();
}

void TestServer::Start() {
  m_server = std::make_unique<server::Server>(m_options);
  // Keeps the port that was picked, so a restart asks for the same one and Url stays valid.
  m_options.port = m_server->Port();
}

void TestServer::GiveCountry(const std::string& address, const std::string& country) {
  m_options.countryByAddress[address] = country;
  // Stop comes first because Start builds the new server before it replaces the old one, and both
  // would want the same port.
  Stop();
  Start();
}

void TestServer::LimitRoomPeersPerAddress(std::size_t peers) {
  m_options.roomPeersPerAddress = peers;
  Stop();
  Start();
}

void TestServer::SetTime(std::chrono::system_clock::time_point now) {
  // Stores a difference, not a fixed time, so the clock runs on from `now`.
  m_clockOffset = now - std::chrono::system_clock::now();
}

void TestServer::Advance(std::chrono::seconds time) { m_clockOffset = m_clockOffset.load() + time; }

std::string TestServer::Log() const {
  const std::lock_guard lock(m_logMutex);
  return m_log;
}

}  // namespace test
