#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The difference of two moments.
struct TimeSpan {
  double seconds = 0;

  double TotalSeconds() const { return seconds; }
  double TotalMinutes() const { return seconds / 60; }
  double TotalHours() const { return TotalMinutes() / 60; }
  double TotalDays() const { return TotalHours() / 24; }
  // The parts as a countdown shows them, each rounded towards zero.
  int Days() const { return static_cast<int>(TotalDays()); }
  int Hours() const { return static_cast<int>(static_cast<std::int64_t>(TotalHours()) % 24); }
  int Minutes() const { return static_cast<int>(static_cast<std::int64_t>(TotalMinutes()) % 60); }
  int Seconds() const { return static_cast<int>(static_cast<std::int64_t>(seconds) % 60); }

  auto operator<=>(const TimeSpan&) const = default;
};

// What a calendar and a wall clock read, to the millisecond, in the years 1 to 9999. It is local time unless it came
// from UtcNow(), ToUtc() or FromUnixSeconds(); comparing and subtracting look at the reading alone.
class DateTime {
 public:
  // The earliest moment: the midnight that starts the year 1.
  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime MinValue() { return {}; }
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }
  static DateTime FromUnixSeconds(std::int64_t seconds);

  // A local reading is converted by the device's time zone first.
  std::int64_t ToUnixSeconds() const;
  DateTime ToUtc() const;
  DateTime ToLocal() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  // From 1.
  int DayOfYear() const;
  // The midnight that starts this day.
  DateTime Date() const;

  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
  DateTime AddHours(double hours) const { return AddMinutes(hours * 60); }
  DateTime AddDays(double days) const { return AddHours(days * 24); }
  TimeSpan operator-(const DateTime& other) const;
  bool operator==(const DateTime& other) const { return m_milliseconds == other.m_milliseconds; }
  std::strong_ordering operator<=>(const DateTime& other) const { return m_milliseconds <=> other.m_milliseconds; }

  // The one stored form, whatever the locale: "2024-03-09 18:05:00".
  std::string ToText() const;
  static std::optional<DateTime> FromText(std::string_view text);

  // In a pattern yyyy, MM, dd, HH, mm and ss stand for exactly that many digits, and all else for itself.
  std::string Format(std::string_view pattern) const;
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

 private:
  static DateTime At(double milliseconds, bool isUtc);

  std::int64_t m_milliseconds = 0;
  bool m_isUtc = false;
};

}  // namespace engine
