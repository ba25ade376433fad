/*
 * Turns the season table, which comes as columns of text, into season models, and seconds into
 * short countdown texts. The table's shape is checked before its rows are read, and one reward
 * without a value rejects the whole table, while an unknown enum name just counts as the first
 * one. A countdown text shows two units, and the day and hour ones can hand over to the next finer
 * one.
 */
#include "home/seasons/event_season_utils.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/config/main_game_utils.h"

namespace sonarra {
namespace {

// The order is that of the table's columns, which are looked up by number and not by header.
// kColumnCount must stay last: it comes to 11, the fewest columns a table may have.
enum Column {
  kID,
  kName,
  kInfo,
  kStartTime,
  kEndTime,
  kDuration,
  kUnlockType,
  kRequireValue,
  kObtainedType,
  kObtainedPrice,
  kRewards,
  kColumnCount,
};

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr double kDay = 24 * kHour;

template <class T>
T EnumOrFirst(std::string_view text, const EnumNames<T>& names) {
  // `names` must not be empty, as its first entry is the fallback: an unlock type of "Week"
  // becomes Song.
  T value{};
  return MainGameUtils::TryParseEnum(text, names, value) ? value : names.front().second;
}

EventSeasonModel ReadSeason(const CSVReader::Columns<std::string>& columns, std::size_t row) {
  // The row isn't checked here, so the caller must have compared the column lengths before.
  const auto cell = [&](Column column) -> const std::string& { return columns.at(column)[row]; };
  return {
      .ID = cell(kID),
      .Name = cell(kName),
      .Info = cell(kInfo),
      .StartTime = MainGameUtils::TryParseDateTime(cell(kStartTime)),
      .EndTime = MainGameUtils::TryParseDateTime(cell(kEndTime)),
      .Duration = CSVReader::GetValue<int>(cell(kDuration)),
      .UnlockType = EnumOrFirst<FeatureUnlockType>(
          cell(kUnlockType), {{"Song", FeatureUnlockType::Song}, {"Day", FeatureUnlockType::Day}}),
      .RequireValue = CSVReader::GetValue<int>(cell(kRequireValue)),
      .ObtainedType = EnumOrFirst<ObtainedType>(cell(kObtainedType), {{"AdsReward", ObtainedType::AdsReward}}),
      .ObtainedPrice = CSVReader::GetValue<int>(cell(kObtainedPrice)),
      .Rewards = EventSeasonUtils::FormatStringToRewardData(cell(kRewards), '&', '-'),
  };
}

// The whole `large` units in the time, and the whole `small` ones in what is left.
std::string TwoUnits(const char* format, double seconds, double large, double small) {
  // 93784 seconds in days and hours: 1 day, then 7384 seconds are left, which hold 2 whole hours,
  // so the text is 01d02h. The rest is dropped, not rounded.
  const double larges = std::floor(seconds / large);
  const double smalls = std::floor((seconds - larges * large) / small);
  return fmt::format(fmt::runtime(format), static_cast<long long>(larges), static_cast<int>(smalls));
}

}  // namespace

std::vector<EventSeasonModel> EventSeasonUtils::FormatVerticalDataToEventSeason(
    const CSVReader::Columns<std::string>& columns) {
  if (columns.size() < kColumnCount) throw std::runtime_error("The header has too few columns");
  const std::size_t rows = columns.at(kID).size();
  // After a short row, the last columns would hand each season the values of the next.
  if (std::ranges::any_of(columns, [rows](const auto& column) { return column.second.size() != rows; })) {
    throw std::runtime_error("A row has fewer fields than the header");
  }
  std::vector<EventSeasonModel> seasons;
  for (std::size_t row = 0; row < rows; ++row) seasons.push_back(ReadSeason(columns, row));
  return seasons;
}

std::vector<RewardData> EventSeasonUtils::FormatStringToRewardData(std::string_view text, char objectSeparator,
                                                                   char valueSeparator) {
  using Type = EventSeason::RewardType;
  if (text.empty()) return {};
  const EnumNames<Type> types{{"Avatar", Type::Avatar}, {"Frame", Type::Frame}, {"Theme", Type::Theme}};
  std::vector<RewardData> rewards;
  // The order of the text is kept, as ClaimEventSeasonRewards goes by position.
  for (const std::string& reward : engine::text::Split(text, objectSeparator)) {
    const std::vector<std::string> pieces = engine::text::Split(reward, valueSeparator);
    // Without this, a reward such as "Avatar" would be read past its end at pieces[1].
    if (pieces.size() < 2) throw std::runtime_error("A reward has no value: " + reward);
    rewards.push_back({EnumOrFirst(pieces[0], types), CSVReader::GetValue<int>(pieces[1])});
  }
  return rewards;
}

std::string EventSeasonUtils::DateTimeToDayString(float seconds, bool isForceFormatLower) {
  // With the flag, 5400 seconds give 01h30m and 90 seconds 01m30s; without it, 5400 seconds stay
  // 00d01h.
  if (isForceFormatLower && seconds < kDay) return DateTimeToHourString(seconds, true);
  return TwoUnits(DT_DAY_AND_HOUR_FORMAT, seconds, kDay, kHour);
}

std::string EventSeasonUtils::DateTimeToHourString(float seconds, bool isForceFormatLower) {
  if (isForceFormatLower && seconds < kHour) return DateTimeToMinuteString(seconds, false);
  return TwoUnits(DT_HOUR_AND_MINUTE_FORMAT, seconds, kHour, kMinute);
}

std::string EventSeasonUtils::DateTimeToMinuteString(float seconds, bool /*isForceFormatLower*/) {
  // The end of the chain, where a negative time shows as 00m00s.
  return TwoUnits(DT_MINUTE_AND_SECOND_FORMAT, std::max(seconds, 0.0f), kMinute, 1);
}

}  // namespace sonarra
