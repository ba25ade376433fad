/*
 * Formats a message, marks it with "[Nakama] " and passes it to the engine log; the mark is added
 * after formatting, so fmt doesn't parse it.
 */
#pragma once

#include <fmt/format.h>

#include "engine/data/log.h"

namespace sonarra::nakama_log {

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  engine::Log::Info("[Nakama] " + fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  engine::Log::Error("[Nakama] " + fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace sonarra::nakama_log
