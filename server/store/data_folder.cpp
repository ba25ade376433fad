/*
 * Makes the database file and the signing secret in the data folder when they are missing, through
 * one helper that lets several processes start at once.
 */
#include "server/store/data_folder.h"

#include <unistd.h>

#include <fstream>

#include "server/store/crypto.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr size_t kSecretBytes = 32;

// The file appears whole or not at all, and one that is there already is left alone.
void CreatePrivateFile(const fs::path& path, std::string_view content) {
  if (fs::exists(path)) return;
  if (fs::create_directories(path.parent_path())) fs::permissions(path.parent_path(), fs::perms::owner_all);
  // The draft lies in the same folder because a hard link can't cross file systems.
  std::string draft = path.string() + ".XXXXXX";
  const int file = ::mkstemp(draft.data());
  if (file < 0) throw std::runtime_error("can't write in " + path.parent_path().string());
  const bool written = ::write(file, content.data(), content.size()) == std::ssize(content) && ::fsync(file) == 0;
  ::close(file);
  // Unlike a rename, `link` fails if the path exists, so the first of two processes wins and the
  // other counts that as success.
  const bool placed = written && (::link(draft.c_str(), path.c_str()) == 0 || errno == EEXIST);
  ::unlink(draft.c_str());
  if (!placed) throw std::runtime_error("can't write " + path.string());
}

}  // namespace

fs::path PrepareSqliteFile(const fs::path& dataDir) {
  const fs::path path = fs::absolute(dataDir / "sonarra.sqlite");
  CreatePrivateFile(path, "");
  return path;
}

std::string LoadSigningSecret(const fs::path& dataDir) {
  const fs::path path = fs::absolute(dataDir / "signing_secret");
  CreatePrivateFile(path, RandomHex(kSecretBytes));
  std::string secret;
  // The secret is read back because an earlier start or another process may have stored a
  // different one.
  if (!(std::ifstream(path) >> secret)) throw std::runtime_error("can't read " + path.string());
  return secret;
}

}  // namespace server
