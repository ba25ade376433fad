#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/config/csv_reader.h"
#include "home/seasons/event_season_model.h"

namespace sonarra {

struct EventSeasonUtils {
  static constexpr char DT_DAY_AND_HOUR_FORMAT[] = "{0:02}d{1:02}h";
  static constexpr char DT_HOUR_AND_MINUTE_FORMAT[] = "{0:02}h{1:02}m";
  static constexpr char DT_MINUTE_AND_SECOND_FORMAT[] = "{0:02}m{1:02}s";

  // These two throw std::runtime_error on a data error. A reward list reads "Avatar-12&Frame-7&Theme-3".
  static std::vector<EventSeasonModel> FormatVerticalDataToEventSeason(const CSVReader::Columns<std::string>& columns);
  static std::vector<RewardData> FormatStringToRewardData(std::string_view text, char objectSeparator,
                                                          char valueSeparator);

  // Countdown texts such as "01d01h". With `isForceFormatLower`, a leading zero gives way to the next finer format.
  static std::string DateTimeToDayString(float seconds, bool isForceFormatLower);
  static std::string DateTimeToHourString(float seconds, bool isForceFormatLower);
  static std::string DateTimeToMinuteString(float seconds, bool isForceFormatLower);
};

}  // namespace sonarra
