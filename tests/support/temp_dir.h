#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace test {

// A new, empty folder that goes with this object.
class TempDir {
 public:
  TempDir() : m_path(std::filesystem::temp_directory_path() / "sonarra-test-XXXXXX") {
    if (!mkdtemp(m_path.data())) throw std::runtime_error("Can't make a temporary folder");
  }
  TempDir(const TempDir&) = delete;
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }

  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
};

}  // namespace test
