#include "engine/data/resources.h"

#include <fmt/core.h>

#include "engine/app.h"
#include "engine/data/files.h"
#include "engine/data/log.h"
#include "engine/ports/file_system.h"

namespace engine {
namespace {

const FileSystem& Disk() { return *App::Current().GetPorts().files; }

std::string FirstExisting(std::string_view path, std::initializer_list<const char*> endings) {
  const std::string stem = Resources::FilePath(path);
  for (const char* ending : endings) {
    if (!stem.empty() && Disk().Exists(stem + ending)) return stem + ending;
  }
  return {};
}

std::string TextPath(std::string_view path) { return FirstExisting(path, {".json", ".csv", ".txt"}); }

}  // namespace

// What the app carries is whole by construction, so it is read at any size.
std::optional<std::string> Resources::LoadText(std::string_view path) {
  return Disk().Read(TextPath(path), FileSystem::kAnySize);
}

std::optional<std::string> Resources::LoadBytes(std::string_view path) {
  return Disk().Read(BytesPath(path), FileSystem::kAnySize);
}

bool Resources::Exists(std::string_view path) { return !TextPath(path).empty() || !BytesPath(path).empty(); }

std::string Resources::FilePath(std::string_view relative) {
  return Files::IsSafeName(relative) ? fmt::format("{}/{}", Disk().ResourceFolder(), relative) : "";
}

std::string Resources::BytesPath(std::string_view path) { return FirstExisting(path, {".bytes", ""}); }

void Resources::ReportMalformed(std::string_view path) {
  Log::Error(fmt::format("The resource {} is malformed", path));
}

}  // namespace engine
