#pragma once

#include <atomic>

#include "platform/disk_files.h"

namespace test {

// The real disk, without waiting for it to sync, and able to run full.
class FakeFiles : public platform::DiskFiles {
 public:
  explicit FakeFiles(const std::string& dataFolder)
      : DiskFiles(dataFolder, platform::InstalledResourceFolder(), Sync::No) {}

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
};

}  // namespace test
