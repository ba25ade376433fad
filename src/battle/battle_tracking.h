#pragma once

#include <string>

namespace sonarra {

// Logs an analytics event with the chosen battle mode as its "id".
void LogBattleEvent(const std::string& eventName);
void LogFindFailed(const std::string& reason);

}  // namespace sonarra
