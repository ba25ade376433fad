/*
 * Checks on a real disk that a failed write leaves the old file intact and that a data folder is
 * closed to other users and held by one DiskFiles at a time. Both tests work in temporary folders.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "engine/ports/file_system.h"
#include "platform/disk_files.h"
#include "platform/startup_error.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Makes the system refuse a write part of the way through, as a disk that runs full does.
class FileSizeLimit {
 public:
  // By default this signal ends the process; ignored, it lets the write fail with an error
  // instead.
  explicit FileSizeLimit(rlim_t bytes) : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &m_before);
    // Only the soft limit is lowered, since an ordinary process couldn't raise the hard one again.
    const rlimit limit{bytes, m_before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_before);
    std::signal(SIGXFSZ, m_handler);
  }

 private:
  rlimit m_before{};
  void (*m_handler)(int);
};

TEST(DiskFiles, AWriteThatBreaksOffLeavesTheOldFileAndNoLitter) {
  const test::TempDir folder;
  DiskFiles files(folder.Path(), "");
  const std::string path = folder.Path() + "/saves/slot";
  const std::string tooMuch(100, 'x');
  ASSERT_TRUE(files.Write(path, "old"));
  // The limit ends with the lambda, before the checks below.
  const bool anyWritten = [&] {
    const FileSizeLimit limit(10);
    return files.Write(path, tooMuch) || files.Append(path, tooMuch);
  }();
  EXPECT_FALSE(anyWritten);
  EXPECT_EQ(files.Read(path, engine::FileSystem::kAnySize), "old");
  // A leftover temporary file would show up in this list.
  EXPECT_EQ(files.List(folder.Path() + "/saves"), std::vector<std::string>{"slot"});
}

TEST(DiskFiles, TheDataFolderIsPrivateAndHeldByOneCopyAtATime) {
  const test::TempDir parent;
  const std::string folder = parent.Path() + "/data";
  fs::create_directory(folder);
  // Starts wide open, so the constructor has to tighten a folder that already exists.
  fs::permissions(folder, fs::perms::all);
  {
    DiskFiles files(folder, "");
    files.Write(folder + "/a/b", "x");
    for (const char* name : {"", "/a", "/a/b"}) {
      EXPECT_EQ(fs::status(folder + name).permissions() & ~fs::perms::owner_all, fs::perms::none) << name;
    }
    EXPECT_THROW(DiskFiles(folder, ""), StartupError);
  }
  EXPECT_NO_THROW(DiskFiles(folder, ""));
}

}  // namespace
}  // namespace platform
