/*
 * Downloads files over HTTP, stores them in the background and moves to the next host when one
 * can't be reached. DownloadFile checks the network, the names and the host index before it starts
 * a request. OnResponse then either hands the body to SaveFile or calls DownloadFile again with
 * the next index. SetUp has to supply hosts first, since with an empty list a download fails at
 * once.
 */
#include "core/storage/amazon_storage_controller.h"

#include "ads/analytics/tracking_manager.h"
#include "core/config/zb_game_config.h"
#include "core/events/event_dispatcher.h"
#include "engine/data/text.h"
#include "engine/device.h"

namespace sonarra {
namespace {

void Run(const std::function<void()>& action) {
  if (action) action();
}

// Hosts that contain the marker get the name as one encoded segment, the others get their slashes
// back: "songs/a.bin" ends as "songs%2Fa.bin?alt=media" or as "songs/a.bin".
std::string UrlOf(const std::string& host, const std::string& fileName) {
  const std::string& marker = ZBGameConfig::Instance().StorageServiceMarker;
  const std::string encoded = engine::text::UrlEncode(fileName);
  // The check for an empty marker matters, because an empty string is found in every host.
  if (!marker.empty() && host.find(marker) != host.npos) return host + "/" + encoded + "?alt=media";
  return host + "/" + engine::text::Replace(encoded, "%2F", "/");
}

}  // namespace

void AmazonStorageController::DownloadFile(const std::string& fileName, const std::string& fileDestination,
                                           DownloadOptions options, int indexURL) {
  TrackingManager& tracking = TrackingManager::Instance();
  if (!engine::GetDevice().IsReachable()) {
    tracking.LogEvent(TrackingEventName::DOWNLOAD_FILE_NO_NETWORK);
    return Run(options.downloadFailed);
  }
  const bool namesAreSafe = engine::Files::IsSafeName(fileName) && engine::Files::IsSafeName(fileDestination);
  // The index check also ends the chain of hosts: with two of them, a failure at index 1 leads to
  // a call with 2, which reports the failure.
  if (!namesAreSafe || indexURL >= std::ssize(m_urls)) return Run(options.downloadFailed);

  // The options are moved away here, so the code below must read them from download. The host is
  // copied, so a later SetUp does not change what is logged.
  const Download download{fileName, fileDestination, std::move(options), indexURL, m_urls[indexURL]};
  if (indexURL > 0) tracking.LogEvent(TrackingEventName::DOWNLOAD_FILE_BACKUP_URL_START, download.host);
  const engine::HttpHandle request = engine::Http::Get(
      *this, UrlOf(download.host, fileName),
      [this, download](const engine::HttpResponse& response) { OnResponse(download, response); },
      download.options.downloadProgress);
  // Finished requests are dropped only when a new one starts, which is enough to keep the list
  // short.
  std::erase_if(m_running, [](const Running& running) { return !running.request.IsRunning(); });
  m_running.push_back({request, fileName});
}

void AmazonStorageController::OnResponse(const Download& download, const engine::HttpResponse& response) {
  if (response.IsSuccess()) {
    // Success is reported from the callback of the write, not on arrival of the body, so the file
    // is there when the caller hears of it.
    return SaveFile(download.destination, response.body, download.options.isEncryption, [download](bool saved) {
      Run(saved ? download.options.downloadSuccess : download.options.downloadFailed);
      if (!saved || download.indexURL == 0) return;
      TrackingManager::Instance().LogEvent(TrackingEventName::DOWNLOAD_FILE_BACKUP_URL_SUCCESS, download.host);
    });
  }
  const bool isUnreachable =
      response.outcome == engine::HttpOutcome::Error || response.outcome == engine::HttpOutcome::ConnectTimedOut;
  // Only a host that can't be reached leads to the next one. Other failures are final, even with
  // backup hosts allowed.
  if (!isUnreachable || !download.options.isUseURLBackup) return Run(download.options.downloadFailed);
  DownloadFile(download.fileName, download.destination, download.options, download.indexURL + 1);
}

void AmazonStorageController::SaveFile(const std::string& fileDestination, std::string data, bool isEncryption,
                                       std::function<void(bool saved)> done) {
  const auto report = engine::Bind(*this, [fileDestination, done = std::move(done)](bool saved) {
    if (!saved)
      TrackingManager::Instance().LogEvent(TrackingEventName::DOWNLOAD_FILE_FAILED, "Can't write " + fileDestination);
    if (done) done(saved);
  });
  if (isEncryption)
    return engine::SaveFile::SaveInBackground(fileDestination, data, ZBGameConfig::SaveSetting(), report);
  engine::Files::WriteInBackground(fileDestination, std::move(data), report);
}

void AmazonStorageController::CancelDownloadFile() {
  // The list is emptied before the loop, so a download that a handler starts meanwhile goes into
  // the new list and is neither cancelled nor able to disturb the iteration.
  for (const Running& running : std::exchange(m_running, {})) {
    // Requests that have ended may still be listed, and they must not be announced as cancelled.
    if (!running.request.IsRunning()) continue;
    running.request.Abort();
    PostEvent(ZBEventID::DownloadSongFailed);
    TrackingManager::Instance().LogEvent(TrackingEventName::DOWNLOAD_FILE_CANCEL, running.fileName);
  }
}

}  // namespace sonarra
