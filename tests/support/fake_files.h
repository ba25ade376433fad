#pragma once

#include <atomic>
#include <map>
#include <mutex>

#include "platform/disk_files.h"

namespace test {

// The real disk, without waiting for it to sync, and able to run full.
class FakeFiles : public platform::DiskFiles {
 public:
  explicit FakeFiles(const std::string& dataFolder)
      : DiskFiles(dataFolder, platform::InstalledResourceFolder(), Sync::No) {}

  // From now on the app carries this text, or nothing, in place of a file such as "Database/Achievement.json".
  void ReplaceResource(const std::string& file, std::optional<std::string> text) {
    const std::lock_guard lock(m_mutex);
    m_replaced[ResourceFolder() + "/" + file] = std::move(text);
  }

  std::optional<std::string> Read(const std::string& path, std::size_t maxBytes) const override {
    if (const std::lock_guard lock(m_mutex); m_replaced.contains(path)) return m_replaced.at(path);
    return DiskFiles::Read(path, maxBytes);
  }
  // For a test's own look at a file.
  std::optional<std::string> Read(const std::string& path) const { return Read(path, kAnySize); }
  bool Write(const std::string& path, std::string_view bytes) override {
    return HasRoom() && DiskFiles::Write(path, bytes);
  }
  bool Append(const std::string& path, std::string_view bytes) override {
    return HasRoom() && DiskFiles::Append(path, bytes);
  }

  std::atomic<bool> full = false;
  // So many of the next writes fail.
  std::atomic<int> failingWrites = 0;

 private:
  bool HasRoom() { return !full && (failingWrites <= 0 || failingWrites-- <= 0); }

  mutable std::mutex m_mutex;
  std::map<std::string, std::optional<std::string>> m_replaced;
};

}  // namespace test
