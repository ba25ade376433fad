#pragma once

#include <filesystem>
#include <string>

namespace server {

// Where the SQLite file lives. The folder and an empty file are made if need be, for their owner alone.
std::filesystem::path PrepareSqliteFile(const std::filesystem::path& dataDir);

// The secret kept in the folder, which is made at the first start.
std::string LoadSigningSecret(const std::filesystem::path& dataDir);

}  // namespace server
