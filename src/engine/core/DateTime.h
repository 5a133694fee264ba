#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A date and time as a wall clock shows it, to the millisecond and without a zone, in the years 1 to 9999.
// The default is the earliest date, 1 January of the year 1, which stands for "never".
class DateTime {
 public:
  constexpr DateTime() = default;
  // Throws when there is no such date or time.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  // What this machine's clock shows at that instant, and the way back.
  static DateTime FromUtc(std::chrono::system_clock::time_point instant);
  std::chrono::system_clock::time_point ToUtc() const;

  // Reads ISO 8601, an HTTP Date header or the text of ToString. A time that names its zone becomes local
  // time.
  static std::optional<DateTime> TryParse(std::string_view text);
  static DateTime Parse(std::string_view text);  // Throws instead.

  int Year() const;
  int Month() const;  // From 1.
  int Day() const;    // From 1.
  int Hour() const;
  int Minute() const;
  int Second() const;
  DateTime Date() const;  // The midnight that began this day.

  // These throw when the result is out of range.
  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(double days) const;

  double SecondsSince(DateTime earlier) const;

  std::string ToString() const;  // "03/09/2025 14:05:00", the month first.
  std::string ToIso() const;     // "2025-03-09T14:05:00"

  auto operator<=>(const DateTime&) const = default;

 private:
  using Time = std::chrono::local_time<std::chrono::milliseconds>;
  static constexpr Time kEarliest = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

  explicit DateTime(Time time);

  Time time_ = kEarliest;
};

}  // namespace engine
