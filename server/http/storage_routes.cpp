#include "server/http/storage_routes.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "server/http/refusal.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr size_t kBlockBytes = 64 * 1024;

// Links are resolved before the comparison, so that one pointing out of the folder leads nowhere either.
fs::path FindFile(const fs::path& root, const std::string& name) {
  std::error_code error;
  const fs::path folder = fs::canonical(root, error);
  const fs::path file = fs::canonical(folder / name, error);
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
  auto file = std::make_shared<std::ifstream>(path, std::ios::binary | std::ios::ate);
  if (!*file) throw Refusal(Status::NotFound, "no such file");
  const auto size = static_cast<size_t>(file->tellg());
  if (size == 0) return response.set_content("", ContentType(path));
  response.set_content_provider(size, ContentType(path), [file](size_t offset, size_t left, httplib::DataSink& sink) {
    std::array<char, kBlockBytes> block;
    const size_t count = std::min(left, block.size());
    file->seekg(static_cast<std::streamoff>(offset));
    return file->read(block.data(), static_cast<std::streamsize>(count)) && sink.write(block.data(), count);
  });
}

}  // namespace

void AddStorageRoutes(httplib::Server& http, const fs::path& root) {
  http.Get("/storage/(.{1,255})", [root](const httplib::Request& request, httplib::Response& response) {
    SendFile(FindFile(root, request.matches[1]), response);
  });
}

}  // namespace server
