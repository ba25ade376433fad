#include "support/event_log.h"

#include <fstream>

#include "services/analytics/local_analytics.h"

namespace test {

std::vector<std::string> LoggedEvents(Phone& phone, std::string_view name) {
  // The worker writes the file between frames.
  phone.Wait(0.1);
  std::ifstream file(phone.DataFolder() + "/" + sonarra::local_analytics::kEventFile);
  const std::string quoted = '"' + std::string(name) + '"';
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    if (line.find(quoted) != line.npos) lines.push_back(line);
  }
  return lines;
}

}  // namespace test
