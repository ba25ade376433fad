/*
 * Reads and writes files below the data folder, by relative names that are checked first.
 * Background writes go to the worker's disk lane, and the latest one for each path is remembered
 * as a future. Direct reads, writes, renames and deletions wait for that future before they touch
 * the file, which keeps the operations on it in order.
 */
#include "engine/data/files.h"

#include <fmt/format.h>

#include <algorithm>
#include <future>
#include <map>

#include "engine/app.h"
#include "engine/async/worker.h"
#include "engine/data/log.h"
#include "engine/data/text.h"
#include "engine/ports/file_system.h"

namespace engine {
namespace {

using WriteMethod = bool (FileSystem::*)(const std::string&, std::string_view);

// Every failed write leaves the same line, whether it ran in the background or not.
bool Reported(std::string_view name, bool written) {
  if (!written) Log::Error(fmt::format("Could not write the file {}", name));
  return written;
}

FileSystem& Disk() { return *App::Current().GetPorts().files; }

class BackgroundWrites : public Service {
 public:
  void Start(WriteMethod write, std::string_view name, std::string bytes, Files::Done done) {
    const std::string path = Files::FullPath(name);
    // The disk is fetched now, as the job runs without a current App. The task is held by a shared
    // pointer because std::function needs something it can copy, and a packaged_task can only be
    // moved.
    auto job = std::make_shared<std::packaged_task<bool()>>([&disk = Disk(), write, path, bytes = std::move(bytes)] {
      // An unsafe name gives an empty path but is queued all the same, so its failure is reported
      // like any other.
      return !path.empty() && (disk.*write)(path, bytes);
    });
    // Replacing an older future loses nothing: the lane runs in order, so when the latest write is
    // done, the earlier ones to this path are too.
    const std::shared_future<bool> written = m_latest[path] = job->get_future();
    Worker::Run(
        Worker::Lane::Disk, [job] { (*job)(); },
        [written, name = std::string(name), done = std::move(done)] {
          // Doesn't block, since a report runs after its job. An exception kept by the task would
          // be thrown again here.
          Reported(name, written.get());
          if (done) done(written.get());
        });
  }

  // Waits for this file only, so that a frame never waits for somebody else's save.
  void Await(const std::string& path) {
    // Taking the entry out keeps the map from growing; a write that has been waited for need not
    // be waited for again. A path without an entry returns at once.
    if (const auto entry = m_latest.extract(path)) entry.mapped().wait();
  }

 private:
  std::map<std::string, std::shared_future<bool>> m_latest;
};

// The file's whole path once its background writes are done; nothing for an unsafe name.
std::optional<std::string> SettledPath(std::string_view name) {
  std::string path = Files::FullPath(name);
  if (path.empty()) return std::nullopt;
  App::Current().Get<BackgroundWrites>().Await(path);
  return path;
}

}  // namespace

bool Files::IsSafeName(std::string_view name) {
  // Taken as unsigned, so that UTF-8 bytes from 0x80 up aren't negative and mistaken for control
  // codes.
  const auto isForbidden = [](unsigned char byte) { return byte < ' ' || byte == '\\'; };
  // Steps are compared whole: "a..b" is allowed, "a/../b" is not.
  const auto isPlainStep = [](const std::string& step) { return !step.empty() && step != "." && step != ".."; };
  return std::ranges::none_of(name, isForbidden) && std::ranges::all_of(text::Split(name, '/'), isPlainStep);
}

std::string Files::Folder() { return Disk().DataFolder(); }

std::string Files::FullPath(std::string_view name) { return IsSafeName(name) ? Folder().append("/").append(name) : ""; }

bool Files::Exists(std::string_view name) {
  const std::optional<std::string> path = SettledPath(name);
  return path && Disk().Exists(*path);
}

std::optional<std::string> Files::Read(std::string_view name, std::size_t maxBytes) {
  const std::optional<std::string> path = SettledPath(name);
  return path ? Disk().Read(*path, maxBytes) : std::nullopt;
}

std::vector<std::string> Files::List(std::string_view folder) {
  if (!IsSafeName(folder)) return {};
  // Any queued write might add a file to this folder, so waiting for a single path would not be
  // enough.
  Worker::Finish(Worker::Lane::Disk);
  return Disk().List(FullPath(folder));
}

bool Files::Write(std::string_view name, std::string_view bytes) {
  const std::optional<std::string> path = SettledPath(name);
  return Reported(name, path && Disk().Write(*path, bytes));
}

void Files::WriteInBackground(std::string_view name, std::string bytes, Done done) {
  App::Current().Get<BackgroundWrites>().Start(&FileSystem::Write, name, std::move(bytes), std::move(done));
}

bool Files::Append(std::string_view name, std::string_view bytes) {
  const std::optional<std::string> path = SettledPath(name);
  return Reported(name, path && Disk().Append(*path, bytes));
}

void Files::AppendInBackground(std::string_view name, std::string bytes, Done done) {
  App::Current().Get<BackgroundWrites>().Start(&FileSystem::Append, name, std::move(bytes), std::move(done));
}

bool Files::Rename(std::string_view from, std::string_view to) {
  const std::optional<std::string> source = SettledPath(from);
  // Both are settled before the move, or a queued write could bring the source back or overwrite
  // the target afterwards.
  const std::optional<std::string> target = SettledPath(to);
  return source && target && Disk().Rename(*source, *target);
}

bool Files::Delete(std::string_view name) {
  const std::optional<std::string> path = SettledPath(name);
  return path && Disk().Remove(*path);
}

bool Files::CreateFolder(std::string_view name) { return IsSafeName(name) && Disk().CreateFolder(FullPath(name)); }

}  // namespace engine
