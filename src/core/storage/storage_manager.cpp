/*
 * Creates the storage controller on first use and passes downloads and cancellations on to it.
 */
#include "core/storage/storage_manager.h"

#include "core/storage/amazon_storage_controller.h"
#include "engine/data/files.h"

namespace sonarra {

bool StorageManager::IsPlainName(std::string_view name) {
  // The second test also refuses names that lead into a subfolder.
  return engine::Files::IsSafeName(name) && name.find('/') == name.npos;
}

void StorageManager::Initialize(const std::vector<std::string>& urls) {
  // Only the first call has an effect, so SetupURLBackup sets the hosts again itself to replace an
  // earlier list.
  if (StorageController) return;
  FILE_PATH = engine::Files::Folder();
  StorageController = &GetNode().Add<AmazonStorageController>();
  StorageController->SetUp(urls);
}

void StorageManager::SetupURLBackup(const std::vector<std::string>& urls) {
  Initialize(urls);
  StorageController->SetUp(urls);
}

void StorageManager::DownloadFile(const std::string& fileName, DownloadOptions options) {
  // Makes sure that a controller exists. If no hosts were ever set, the download ends in
  // downloadFailed.
  Initialize({});
  StorageController->DownloadFile(fileName, fileName, std::move(options), 0);
}

void StorageManager::CancelDownloadFile() {
  if (StorageController) StorageController->CancelDownloadFile();
}

}  // namespace sonarra
