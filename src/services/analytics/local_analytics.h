#pragma once

#include <functional>
#include <string>

// Analytics and attribution that never leave the device: each appends JSON lines to a file in the data folder. The
// remote configuration is a flat JSON document on the storage host.
namespace sonarra::local_analytics {

inline constexpr char kEventFile[] = "Analytics/events.jsonl";
inline constexpr char kAttributionFile[] = "Analytics/attribution.jsonl";
// A full file becomes "<name>.old", in place of the one before.
inline constexpr std::size_t kMaxFileBytes = 256 * 1024;

void Install(std::function<std::string()> storageHost);

}  // namespace sonarra::local_analytics
