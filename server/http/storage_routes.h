#pragma once

#include <filesystem>

namespace httplib {
class Server;
}

namespace server {

// Serves the files of `root` under /storage/, and nothing outside it.
void AddStorageRoutes(httplib::Server& http, const std::filesystem::path& root);

}  // namespace server
