#pragma once

#include "engine/ports/file_system.h"

namespace platform {

// "share/sonarra/resources" beside the executable's own folder.
std::string InstalledResourceFolder();

class DiskFiles : public engine::FileSystem {
 public:
  // Whether a write waits until it would survive a power cut.
  enum class Sync { No, Yes };

  // Creates the data folder, makes it private and locks it. Throws StartupError when it can't be written or is held.
  DiskFiles(const std::string& dataFolder, std::string resourceFolder, Sync sync = Sync::Yes);
  DiskFiles(const DiskFiles&) = delete;
  DiskFiles& operator=(const DiskFiles&) = delete;
  ~DiskFiles() override;

  const std::string& DataFolder() const override { return m_dataFolder; }
  const std::string& ResourceFolder() const override { return m_resourceFolder; }

  bool Exists(const std::string& path) const override;
  std::optional<std::string> Read(const std::string& path, std::size_t maxBytes) const override;
  std::vector<std::string> List(const std::string& folder) const override;

  bool Write(const std::string& path, std::string_view bytes) override;
  bool Append(const std::string& path, std::string_view bytes) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool Remove(const std::string& path) override;
  bool CreateFolder(const std::string& path) override;

 private:
  std::string m_dataFolder;
  std::string m_resourceFolder;
  Sync m_sync;
  int m_lock = -1;
};

}  // namespace platform
