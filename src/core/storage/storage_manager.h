#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/singleton_mono.h"

namespace sonarra {

struct DownloadOptions {
  // Stores it as a save file instead of as it came.
  bool isEncryption = false;
  // Exactly one of these two runs. The file appears only when it is complete, and before success is reported.
  std::function<void()> downloadSuccess;
  std::function<void()> downloadFailed;
  std::function<void(float)> downloadProgress;
  // Tries the next host when one can't be reached.
  bool isUseURLBackup = false;
};

class IStorageController {
 public:
  virtual void SetUp(std::vector<std::string> urls) = 0;
  // The destination is a name in the data folder.
  virtual void DownloadFile(const std::string& fileName, const std::string& fileDestination, DownloadOptions options,
                            int indexURL) = 0;
  virtual void SaveFile(const std::string& fileDestination, std::string data, bool isEncryption,
                        std::function<void(bool saved)> done) = 0;
  virtual void CancelDownloadFile() = 0;

 protected:
  ~IStorageController() = default;
};

// Downloads files from the storage hosts into the data folder, under the same names.
class StorageManager : public SingletonMono<StorageManager> {
 public:
  static inline engine::AppLocal<std::string> FILE_PATH;

  // Whether a name that came from a server stays in the folder that it is put into.
  static bool IsPlainName(std::string_view name);

  void Initialize(const std::vector<std::string>& urls);
  void SetupURLBackup(const std::vector<std::string>& urls);
  void DownloadFile(const std::string& fileName, DownloadOptions options);
  // Ends the running downloads as failures, by the next frame.
  void CancelDownloadFile();

 private:
  IStorageController* StorageController = nullptr;
};

}  // namespace sonarra
