/*
 * Declares the HTTP storage controller, which StorageManager creates and drives through
 * IStorageController.
 */
#pragma once

#include "core/storage/storage_manager.h"
#include "engine/net/http.h"

namespace sonarra {

// Fetches files over HTTP from a list of hosts, in order.
class AmazonStorageController : public engine::Component, public IStorageController {
 public:
  // Replaces the whole list. A running download keeps its host, but its next attempt takes the
  // index in the new list.
  void SetUp(std::vector<std::string> urls) override { m_urls = std::move(urls); }
  void DownloadFile(const std::string& fileName, const std::string& fileDestination, DownloadOptions options,
                    int indexURL) override;
  void SaveFile(const std::string& fileDestination, std::string data, bool isEncryption,
                std::function<void(bool saved)> done) override;
  void CancelDownloadFile() override;

 private:
  // All that a retry on the next host needs, held by value because it outlives the call that
  // started it.
  struct Download {
    std::string fileName;
    std::string destination;
    DownloadOptions options;
    int indexURL;
    std::string host;
  };
  struct Running {
    engine::HttpHandle request;
    // Kept for the log entry when the download is cancelled.
    std::string fileName;
  };

  void OnResponse(const Download& download, const engine::HttpResponse& response);

  std::vector<std::string> m_urls;
  std::vector<Running> m_running;
};

}  // namespace sonarra
