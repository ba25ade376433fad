/*
 * Implements the engine's file access on POSIX calls, within a data folder that one process at a
 * time may hold. The constructor creates and locks that folder, and the lock's descriptor stays
 * open until the destructor. Whole files are replaced through a temporary neighbour and a rename,
 * so a reader finds the old content or the new, not a mixture. After construction, failures are
 * reported as false or as no value.
 */
#include "platform/disk_files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/startup_error.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kPrivateFile = 0600;
constexpr mode_t kPrivateFolder = 0700;

class Descriptor {
 public:
  // Never waits: opening a fifo would wait for its other end.
  Descriptor(const std::string& path, int flags)
      : m_fd(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, kPrivateFile)) {}
  // A copy would close the same descriptor a second time, perhaps after its number had gone to
  // another file.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(m_fd);
  }

  bool IsOpen() const { return m_fd >= 0; }
  int Get() const { return m_fd; }
  // Leaves -1 behind, so the destructor closes nothing and the caller owns the descriptor.
  int Release() { return std::exchange(m_fd, -1); }

  // Nothing unless it is a plain file.
  std::optional<off_t> Size() const {
    struct stat status {};
    // A failed open leaves -1, for which fstat fails too, so callers can test the size without
    // asking IsOpen first.
    if (fstat(m_fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status.st_size;
  }

  // One write may take only part of the bytes: if 6 of 10 are taken, the next round offers the
  // other 4. A signal's interruption is retried, and a count of zero is a failure, as it could
  // otherwise loop forever.
  bool WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = TEMP_FAILURE_RETRY(write(m_fd, bytes.data(), bytes.size()));
      if (count <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
  }

 private:
  int m_fd;
};

bool MakeFolders(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return true;
  // Parents come first. The recursion stops at the root or at an empty path, and its result is
  // ignored because the mkdir below fails if a parent is absent.
  if (folder.has_relative_path()) MakeFolders(folder.parent_path());
  // The second look accepts a folder that someone else made in the meantime, and a path such as
  // a/b/, whose parent a/b is the same folder and was just created.
  return mkdir(folder.c_str(), kPrivateFolder) == 0 || fs::is_directory(folder, error);
}

std::string ParentOf(const std::string& path) { return fs::path(path).parent_path(); }

// A folder where a file belongs can't be replaced by one, so it is set aside, as a damaged file would be.
bool SetAsideFolder(const std::string& path) {
  struct stat status {};
  // A link to a folder isn't one for lstat, and a rename can replace it. Nothing at the path is
  // also fine.
  if (lstat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return true;
  return std::rename(path.c_str(), (path + ".damaged").c_str()) == 0;
}

// A sticky folder such as /tmp is shared on purpose; there the files' own modes keep them private.
void MakePrivate(const std::string& folder) {
  struct stat status {};
  if (stat(folder.c_str(), &status) == 0 && (status.st_mode & S_ISVTX) == 0) chmod(folder.c_str(), kPrivateFolder);
}

}  // namespace

std::string InstalledResourceFolder() {
  std::error_code error;
  // An executable at /opt/game/bin/play gives /opt/game/share/sonarra/resources. If the link can't
  // be read, the result is relative to the working folder.
  return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "share/sonarra/resources";
}

DiskFiles::DiskFiles(const std::string& dataFolder, std::string resourceFolder, Sync sync)
    : m_dataFolder(fs::absolute(dataFolder)), m_resourceFolder(std::move(resourceFolder)), m_sync(sync) {
  // Takes errno at the moment it is called, so no other system call may come between the failure
  // and the throw.
  const auto unwritable = [&] {
    return StartupError(fmt::format("the data folder {} can't be written: {}", dataFolder, std::strerror(errno)));
  };
  if (!MakeFolders(m_dataFolder) || access(m_dataFolder.c_str(), W_OK) != 0) throw unwritable();
  Descriptor lock(m_dataFolder + "/.lock", O_RDWR | O_CREAT);
  if (!lock.IsOpen()) throw unwritable();
  // Only EWOULDBLOCK means that another copy holds the lock; after any other failure the start
  // goes on. The kernel drops the lock when its holder ends, so a crash leaves no stale one.
  if (flock(lock.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw StartupError(
        fmt::format("another running copy holds the data folder {}; give this one --data-dir", dataFolder));
  }
  MakePrivate(m_dataFolder);
  // Until here a throw closes the descriptor, and with it the lock. From now on the destructor
  // does.
  m_lock = lock.Release();
}

DiskFiles::~DiskFiles() { close(m_lock); }

bool DiskFiles::Exists(const std::string& path) const {
  std::error_code error;
  // The link itself is examined, so one that leads nowhere still exists.
  return fs::exists(fs::symlink_status(path, error));
}

std::optional<std::string> DiskFiles::Read(const std::string& path, std::size_t maxBytes) const {
  const Descriptor file(path, O_RDONLY);
  const std::optional<off_t> size = file.Size();
  // The size is checked before memory is taken for it. A file of exactly maxBytes passes, and an
  // empty one gives an empty string.
  if (!size || static_cast<std::uintmax_t>(*size) > maxBytes) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(*size), '\0');
  for (std::size_t filled = 0; filled < bytes.size();) {
    const ssize_t count = TEMP_FAILURE_RETRY(read(file.Get(), bytes.data() + filled, bytes.size() - filled));
    // The file became shorter since its size was taken.
    if (count <= 0) return std::nullopt;
    filled += static_cast<std::size_t>(count);
  }
  return bytes;
}

std::vector<std::string> DiskFiles::List(const std::string& folder) const {
  std::vector<std::string> names;
  std::error_code error;
  // An error ends the walk, so a missing folder gives an empty list and a later failure gives the
  // names found so far.
  for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    if (entry->is_regular_file(error)) names.push_back(entry->path().lexically_relative(folder));
  }
  std::ranges::sort(names);
  return names;
}

bool DiskFiles::Write(const std::string& path, std::string_view bytes) {
  if (!MakeFolders(ParentOf(path))) return false;
  const std::string temporary = path + ".tmp";
  const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  if (!file.Size()) return false;
  // The order matters: the bytes reach the disk before the name points to them, or a power cut
  // could leave the name on an incomplete file. A folder in the way is moved only once the new
  // content is complete.
  if (file.WriteAll(bytes) && (m_sync == Sync::No || fsync(file.Get()) == 0) && SetAsideFolder(path) &&
      Rename(temporary, path)) {
    return true;
  }
  unlink(temporary.c_str());
  return false;
}

bool DiskFiles::Append(const std::string& path, std::string_view bytes) {
  if (!MakeFolders(ParentOf(path))) return false;
  const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
  const std::optional<off_t> size = file.Size();
  if (!size) return false;
  if (file.WriteAll(bytes)) return true;
  // Half an entry would spoil the next one too.
  std::error_code error;
  fs::resize_file(path, static_cast<std::uintmax_t>(*size), error);
  return false;
}

bool DiskFiles::Rename(const std::string& from, const std::string& to) {
  if (!MakeFolders(ParentOf(to)) || std::rename(from.c_str(), to.c_str()) != 0) return false;
  // The new name is only safe once its folder has been synced.
  if (m_sync == Sync::Yes) fsync(Descriptor(ParentOf(to), O_RDONLY | O_DIRECTORY).Get());
  return true;
}

bool DiskFiles::Remove(const std::string& path) {
  // A file that is already gone counts as removed. A folder is renamed with its contents, not
  // deleted.
  return unlink(path.c_str()) == 0 || errno == ENOENT || (errno == EISDIR && SetAsideFolder(path));
}

bool DiskFiles::CreateFolder(const std::string& path) { return MakeFolders(path); }

}  // namespace platform
