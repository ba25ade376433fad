#include "support/test_server.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>

namespace test {
namespace {

namespace fs = std::filesystem;

fs::path MakeFolder() {
  std::string name = fs::temp_directory_path() / "sonarra-server-XXXXXX";
  if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("can't make " + name);
  return name;
}

fs::path ShareDir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/sonarra"; }

}  // namespace

TestServer::TestServer(Storage storage) : m_folder(MakeFolder()) {
  fs::create_directory(m_folder / "storage");
  m_options.port = 0;
  m_options.data_dir = m_folder / "data";
  m_options.storage_dir = (storage == Storage::Built ? ShareDir() : m_folder) / "storage";
  m_options.clock = [this] { return std::chrono::system_clock::now() + m_clock_offset.load(); };
  m_options.log = [this](std::string_view line) {
    const std::lock_guard lock(m_log_mutex);
    m_log.append(line).push_back('\n');
  };
  Start();
}

TestServer::~TestServer() {
  Stop();
  std::error_code ignored;
  fs::remove_all(m_folder, ignored);
}

std::string TestServer::Url() const { return fmt::format("http://127.0.0.1:{}", Port()); }

void TestServer::Put(const std::string& name, std::string_view bytes) {
  const fs::path path = m_folder / "storage" / name;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

void TestServer::Stop() { m_server.reset(); }

void TestServer::Start() {
  m_server = std::make_unique<server::Server>(m_options);
  m_options.port = m_server->Port();
}

void TestServer::SetTime(std::chrono::system_clock::time_point now) {
  m_clock_offset = now - std::chrono::system_clock::now();
}

void TestServer::Advance(std::chrono::seconds time) { m_clock_offset = m_clock_offset.load() + time; }

std::string TestServer::Log() const {
  const std::lock_guard lock(m_log_mutex);
  return m_log;
}

}  // namespace test
