/*
 * Keeps a moment as one count of milliseconds from the start of the year 1, with a flag for UTC,
 * and derives the calendar and clock parts from that count. Computed moments pass through At(),
 * which rounds them and holds them inside the years 1 to 9999. Conversions shift the count by the
 * clock's UTC offset. Formatting and parsing share one table of tokens, and parsing checks itself
 * by formatting its result.
 */
#include "engine/data/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "engine/app.h"
#include "engine/ports/clock.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

// Fixed widths with the largest part first, so stored texts sort in order of time.
constexpr std::string_view kStoredPattern = "yyyy-MM-dd HH:mm:ss";
// In the order of the constructor's arguments.
constexpr std::array<std::string_view, 6> kTokens = {"yyyy", "MM", "dd", "HH", "mm", "ss"};
using Parts = std::array<int, kTokens.size()>;

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

constexpr std::int64_t StartOf(chrono::sys_days day) { return (day - kFirstDay).count() * kDay; }

// 719,162 days, or 62,135,596,800,000 milliseconds. A double holds whole numbers of this size
// exactly.
constexpr double kUnixEpoch = StartOf(chrono::year(1970) / 1 / 1);
// One millisecond before the year 10000, so that a year never needs a fifth digit.
constexpr double kLastMoment = StartOf(chrono::year(10000) / 1 / 1) - 1;

// The count is never negative, so the division rounds down to the start of the day.
chrono::year_month_day CalendarOf(std::int64_t milliseconds) { return kFirstDay + chrono::days(milliseconds / kDay); }

const Clock& GetClock() { return *App::Current().GetPorts().clock; }

// The index of the token that the pattern starts with.
std::optional<std::size_t> LeadingToken(std::string_view pattern) {
  for (std::size_t i = 0; i < kTokens.size(); ++i) {
    if (pattern.starts_with(kTokens[i])) return i;
  }
  return std::nullopt;
}

Parts PartsOf(const DateTime& moment) {
  return {moment.Year(), moment.Month(), moment.Day(), moment.Hour(), moment.Minute(), moment.Second()};
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // Months and days past their end carry over: month 13 of 2023 is January 2024, and 30 February
  // 2023 is 2 March. ParseExact() relies on this to notice dates that don't exist.
  const std::int64_t start = StartOf(chrono::year(year) / 1 / 1 + chrono::months(month - 1)) + (day - 1) * kDay;
  *this = At(static_cast<double>(start + hour * kHour + minute * kMinute + second * kSecond), false);
}

DateTime DateTime::At(double milliseconds, bool isUtc) {
  DateTime moment;
  // Clamped before rounding, so that llround() gets no value too large for its result.
  moment.m_milliseconds = std::llround(std::clamp(milliseconds, 0.0, kLastMoment));
  moment.m_isUtc = isUtc;
  return moment;
}

DateTime DateTime::Now() { return UtcNow().ToLocal(); }

DateTime DateTime::UtcNow() { return At(kUnixEpoch + GetClock().UnixTime() * kSecond, true); }

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  return At(kUnixEpoch + static_cast<double>(seconds) * kSecond, true);
}

std::int64_t DateTime::ToUnixSeconds() const {
  return (ToUtc().m_milliseconds - static_cast<std::int64_t>(kUnixEpoch)) / kSecond;
}

DateTime DateTime::ToUtc() const {
  // The offset is how many seconds local time is ahead: with 3600, a local 12:00 is 11:00 in UTC.
  return m_isUtc ? *this : At(static_cast<double>(m_milliseconds - GetClock().UtcOffset() * kSecond), true);
}

DateTime DateTime::ToLocal() const {
  return m_isUtc ? At(static_cast<double>(m_milliseconds + GetClock().UtcOffset() * kSecond), false) : *this;
}

int DateTime::Year() const { return static_cast<int>(CalendarOf(m_milliseconds).year()); }

// chrono::month converts to unsigned alone, hence the two casts.
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(m_milliseconds).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(m_milliseconds).day())); }

// 18:05 is 65,100,000 milliseconds into the day; divided by 3,600,000 that gives 18.
int DateTime::Hour() const { return static_cast<int>(m_milliseconds % kDay / kHour); }

int DateTime::Minute() const { return static_cast<int>(m_milliseconds % kHour / kMinute); }

int DateTime::Second() const { return static_cast<int>(m_milliseconds % kMinute / kSecond); }

// 1 March 2023 comes 59 whole days after 1 January, so it is day 60.
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

DateTime DateTime::Date() const { return At(static_cast<double>(m_milliseconds - m_milliseconds % kDay), m_isUtc); }

DateTime DateTime::AddSeconds(double seconds) const {
  return At(static_cast<double>(m_milliseconds) + seconds * kSecond, m_isUtc);
}

TimeSpan DateTime::operator-(const DateTime& other) const {
  return {static_cast<double>(m_milliseconds - other.m_milliseconds) / kSecond};
}

std::string DateTime::ToText() const { return Format(kStoredPattern); }

std::optional<DateTime> DateTime::FromText(std::string_view text) { return ParseExact(text, kStoredPattern); }

std::string DateTime::Format(std::string_view pattern) const {
  const Parts parts = PartsOf(*this);
  std::string text;
  // Each token is replaced by as many characters as it has itself, so the length of `text` is also
  // the place reached in the pattern.
  while (text.size() < pattern.size()) {
    if (const std::optional<std::size_t> token = LeadingToken(pattern.substr(text.size()))) {
      text += fmt::format("{:0{}}", parts[*token], kTokens[*token].size());
    } else {
      text += pattern[text.size()];
    }
  }
  return text;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
  if (text.size() != pattern.size()) return std::nullopt;
  // Parts that the pattern leaves out keep these values: year 1, 1 January, midnight.
  Parts parts = PartsOf(MinValue());
  for (std::size_t at = 0; at < pattern.size();) {
    const std::optional<std::size_t> token = LeadingToken(pattern.substr(at));
    if (!token) {
      // Other characters are skipped unread; the comparison at the end checks them.
      ++at;
      continue;
    }
    // A token that comes twice is read afresh and the later reading counts, so two different
    // readings fail the comparison.
    parts[*token] = 0;
    for (const std::size_t end = at + kTokens[*token].size(); at < end; ++at) {
      // A character that is no digit becomes 0 or 9, which keeps the parts small enough to compute
      // with: 'a' is 49 above '0' and counts as 9.
      parts[*token] = parts[*token] * 10 + std::clamp(text[at] - '0', 0, 9);
    }
  }
  // Writing it back exposes a wrong separator, a character that is no digit, and a day or an hour that doesn't exist.
  const DateTime moment(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
  // "2023-02-30" in the pattern "yyyy-MM-dd" comes back as "2023-03-02" and is refused.
  if (moment.Format(pattern) != text) return std::nullopt;
  return moment;
}

}  // namespace engine
