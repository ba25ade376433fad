/*
 * Answers a GET under /storage/ in two steps: the name is resolved to a regular file inside the
 * root, then that file is opened and checked again through its descriptor. Each failed check
 * throws the same NotFound refusal, so a caller can't tell a missing file from a forbidden one.
 * The content isn't read here: the open file goes to SetFileBody.
 */
#include "server/http/storage_routes.h"

#include <fcntl.h>
#include <httplib.h>
#include <sys/stat.h>

#include <algorithm>

#include "server/http/file_reply.h"
#include "server/http/refusal.h"

namespace server {
namespace {

namespace fs = std::filesystem;

// Links are resolved before the comparison, so that one pointing out of the folder leads nowhere either.
fs::path FindFile(const fs::path& root, const std::string& name) {
  std::error_code error;
  const fs::path folder = fs::canonical(root, error);
  // An absolute name replaces the folder in this join, and the check below then turns it away.
  const fs::path file = fs::canonical(folder / name, error);
  // Compared part by part, so /srv/storage2 doesn't pass for /srv/storage. An empty folder would
  // be a prefix of every path.
  const bool inside = !folder.empty() && std::ranges::mismatch(folder, file).in1 == folder.end();
  if (!inside || name.find('\0') != std::string::npos || !fs::is_regular_file(file, error)) {
    throw Refusal(Status::NotFound, "no such file");
  }
  return file;
}

const char* ContentType(const fs::path& file) {
  if (file.extension() == ".json") return "application/json";
  if (file.extension() == ".ogg") return "audio/ogg";
  if (file.extension() == ".txt") return "text/plain";
  return "application/octet-stream";
}

void SendFile(const fs::path& path, httplib::Response& response) {
  // Without waiting, should a fifo have taken the file's place since it was found.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) throw Refusal(Status::NotFound, "no such file");
  auto file = std::make_shared<const OpenFile>(descriptor);
  struct stat status {};
  // Asks the descriptor, not the path, which may name another file by now.
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) throw Refusal(Status::NotFound, "no such file");
  const auto size = static_cast<size_t>(status.st_size);
  if (size == 0) return response.set_content("", ContentType(path));
  SetFileBody(response, std::move(file), size, ContentType(path));
}

}  // namespace

void AddStorageRoutes(httplib::Server& http, const fs::path& root) {
  http.Get("/storage/(.{1,255})", [root](const httplib::Request& request, httplib::Response& response) {
    SendFile(FindFile(root, request.matches[1]), response);
  });
}

}  // namespace server
