/*
 * Turns date texts into moments and measures the screen's shape against 9:16. Both multipliers
 * branch on isTablet, so at most one of them differs from 1 on a given screen.
 */
#include "core/config/main_game_utils.h"

#include <stdexcept>

#include "engine/render/camera.h"

namespace sonarra {

using engine::DateTime;
using engine::Screen;

DateTime MainGameUtils::ReverseStringToDateTime(std::string_view dateString) {
  if (dateString.empty()) return DateTime::MinValue();
  if (const auto moment = DateTime::FromText(dateString)) return *moment;
  throw std::invalid_argument("Not a date: " + std::string(dateString));
}

DateTime MainGameUtils::TryParseDateTime(std::string_view dateString) {
  return DateTime::ParseExact(dateString, "MM-dd-yyyy").value_or(DateTime::MinValue());
}

float MainGameUtils::deviceRatio() { return Screen::Size().y / Screen::Size().x; }

// A 1536 by 2048 screen has a ratio of 1.33 and counts as a tablet; 1080 by 1920, at 1.78, does
// not.
bool MainGameUtils::isTablet() { return deviceRatio() < 1.6f; }

float MainGameUtils::deviceHeightMultiplier() {
  // For 1080 by 2400 this is 21600 / 17280 = 1.25.
  return isTablet() ? 1 : Screen::Size().y * 9 / (Screen::Size().x * 16);
}

// For 1536 by 2048 this is 24576 / 18432, about 1.33.
float MainGameUtils::deviceWidthMultiplier() { return isTablet() ? Screen::Size().x * 16 / (Screen::Size().y * 9) : 1; }

}  // namespace sonarra
