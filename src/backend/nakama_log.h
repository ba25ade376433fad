#pragma once

#include <fmt/format.h>

#include "engine/data/log.h"

namespace Zelbrook::NakamaClient {

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  engine::Log::Info("[Nakama] " + fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  engine::Log::Error("[Nakama] " + fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Zelbrook::NakamaClient
