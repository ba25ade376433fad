#pragma once

#include <cstddef>

#include "engine/ports/http_client.h"

namespace sonarra::file_limits {

// The most text that a saved file of each kind may hold. A larger one is damaged: it is not read, and takes the path of
// a file that can't be read, so that no stray or sparse file can make a load run out of memory.
inline constexpr std::size_t kProfile = 8 << 20;
// The remote configuration, the version file, the leaderboard pages and the debug settings.
inline constexpr std::size_t kCache = 4 << 20;
// A file that came from the storage server as it was received: the catalogue, a level.
inline constexpr std::size_t kDownload = engine::kMaxDownloadBytes;

}  // namespace sonarra::file_limits
