/*
 * Keeps a date as a count of milliseconds in local wall time and uses the C library for time
 * zones. Text is tried against a list of layouts; what a layout leaves over is read as a fraction
 * and a zone, and a time with a zone is moved to local time. Calculated dates pass through the
 * private constructor, which holds them to the supported years. Arithmetic and differences work on
 * wall time and so take no account of clock changes.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/core/Error.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

using WallTime = chrono::local_time<chrono::milliseconds>;

constexpr double kSecondsPerDay = 24 * 60 * 60;
// Not itself a valid date: the last one is 9999-12-31 23:59:59.999.
constexpr WallTime kEnd = chrono::local_days(chrono::year(10000) / 1 / 1);

// For strptime, longest first. The game never sets a locale, so day and month names are English.
constexpr const char* kLayouts[] = {
    "%Y-%m-%dT%H:%M:%S", "%Y-%m-%d %H:%M:%S", "%Y-%m-%dT%H:%M",       "%Y-%m-%d",
    "%m/%d/%Y %H:%M:%S", "%m/%d/%Y",          "%a, %d %b %Y %H:%M:%S"};

auto Calendar(WallTime time) { return chrono::year_month_day(chrono::floor<chrono::days>(time)); }
auto TimeOfDay(WallTime time) { return chrono::hh_mm_ss(time - chrono::floor<chrono::days>(time)); }

std::optional<WallTime> FromFields(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // The plain numbers are checked as well because chrono's month and day hold only small values
  // and could turn a large number into a valid one. ok() then refuses dates such as 30 February.
  if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok())
    return std::nullopt;
  if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
  return chrono::local_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

WallTime ToLocal(chrono::milliseconds since_epoch) {
  const std::time_t instant = chrono::floor<chrono::seconds>(since_epoch).count();
  std::tm fields{};
  // localtime_r is not required to read the time zone setting itself, so this must come first.
  tzset();
  localtime_r(&instant, &fields);
  // The offset is the one in force at that instant, daylight saving included. Adding it to the
  // full count keeps the milliseconds, which localtime_r does not see.
  return WallTime(since_epoch + chrono::seconds(fields.tm_gmtoff));
}

// Takes a leading ".123" off the text.
chrono::milliseconds TakeFraction(std::string_view& text) {
  if (!text.starts_with('.')) return {};
  const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789", 1));
  const std::optional<double> seconds = TryParseDouble(digits);
  if (!seconds) return {};
  text.remove_prefix(digits.size());
  // ".9996" rounds to 1000 ms, which would spill into the next second, so it is held at 999.
  return chrono::milliseconds(std::min(999L, std::lround(*seconds * 1000)));
}

// Reads "Z", "GMT", "+02:00" or "GMT+0200".
std::optional<chrono::seconds> ZoneOffset(std::string_view text) {
  // "GMT+0200" becomes "+0200", while "GMT" alone becomes empty and is then read as "Z".
  std::string zone = Trim(Replace(ToUpper(text), "GMT", ""));
  if (zone.empty()) zone = "Z";
  std::tm fields{};
  const char* rest = strptime(zone.c_str(), "%z", &fields);
  // The zone must use up the whole text. A null pointer from a failed read is unequal to the end
  // too.
  if (rest != zone.c_str() + zone.size()) return std::nullopt;
  return chrono::seconds(fields.tm_gmtoff);
}

std::optional<WallTime> Read(const std::string& text, const char* layout) {
  // Starts at zero, so a layout without a time gives midnight.
  std::tm read{};
  const char* stop = strptime(text.c_str(), layout, &read);
  if (!stop) return std::nullopt;
  auto time =
      FromFields(read.tm_year + 1900, read.tm_mon + 1, read.tm_mday, read.tm_hour, read.tm_min, read.tm_sec);
  if (!time) return std::nullopt;

  std::string_view rest(stop, text.c_str() + text.size());
  *time += TakeFraction(rest);
  if (rest.empty()) return time;
  const std::optional<chrono::seconds> offset = ZoneOffset(rest);
  if (!offset) return std::nullopt;
  // Subtracting the offset gives UTC: 12:00 at +02:00 is 10:00 UTC, which a local clock at +01:00
  // shows as 11:00.
  return ToLocal(time->time_since_epoch() - *offset);
}

}  // namespace

DateTime::DateTime(Time time) : time_(time) {
  if (time < kEarliest || time >= kEnd) throw Error("The date is outside the years 1 to 9999");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const std::optional<WallTime> time = FromFields(year, month, day, hour, minute, second);
  if (!time)
    throw Error("{}-{:02}-{:02} {:02}:{:02}:{:02} is not a date", year, month, day, hour, minute, second);
  time_ = *time;
}

DateTime DateTime::FromUtc(chrono::system_clock::time_point instant) {
  return DateTime(ToLocal(chrono::floor<chrono::milliseconds>(instant.time_since_epoch())));
}

chrono::system_clock::time_point DateTime::ToUtc() const {
  using Clock = chrono::system_clock;
  std::tm fields{Second(), Minute(), Hour(), Day(), Month() - 1, Year() - 1900};
  // Lets mktime work out whether daylight saving applies on that date.
  fields.tm_isdst = -1;
  const std::time_t instant = std::mktime(&fields);
  // Where the system clock counts nanoseconds in 64 bits, it reaches about 292 years either side
  // of 1970. The default date, in the year 1, therefore throws.
  if (std::abs(instant) >= Clock::to_time_t(Clock::time_point::max())) {
    throw Error("{} is beyond the range of the system clock", ToIso());
  }
  // mktime deals in whole seconds, so the milliseconds are put back here.
  return Clock::from_time_t(instant) + TimeOfDay(time_).subseconds();
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  const std::string trimmed = Trim(text);
  for (const char* layout : kLayouts) {
    const std::optional<WallTime> time = Read(trimmed, layout);
    // Moving a time to the local zone can push it past either end, so the range is tested here,
    // before the constructor would throw.
    if (time && *time >= kEarliest && *time < kEnd) return DateTime(*time);
  }
  return std::nullopt;
}

DateTime DateTime::Parse(std::string_view text) {
  if (const std::optional<DateTime> date = TryParse(text)) return *date;
  throw Error("\"{}\" is not a date", text);
}

int DateTime::Year() const { return static_cast<int>(Calendar(time_).year()); }
int DateTime::Month() const { return static_cast<unsigned>(Calendar(time_).month()); }
int DateTime::Day() const { return static_cast<unsigned>(Calendar(time_).day()); }
int DateTime::Hour() const { return TimeOfDay(time_).hours().count(); }
int DateTime::Minute() const { return TimeOfDay(time_).minutes().count(); }
int DateTime::Second() const { return TimeOfDay(time_).seconds().count(); }
DateTime DateTime::Date() const { return DateTime(chrono::floor<chrono::days>(time_)); }

DateTime DateTime::AddSeconds(double seconds) const {
  constexpr double kLongestStep = chrono::duration<double>(kEnd - kEarliest).count();
  // Written as a negation so that NaN, which fails every such comparison, is refused too. The
  // limit also keeps the rounding below within range.
  if (!(std::abs(seconds) < kLongestStep)) throw Error("Cannot add {} seconds to a date", seconds);
  return DateTime(time_ + chrono::milliseconds(std::llround(seconds * 1000)));
}

// A day is 24 hours of wall time, so adding 1 lands on the same clock time.
DateTime DateTime::AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }

double DateTime::SecondsSince(DateTime earlier) const {
  return chrono::duration<double>(time_ - earlier.time_).count();
}

// Milliseconds are dropped, so reading this text back can give a time up to 999 ms earlier.
std::string DateTime::ToString() const {
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(),
                     Second());
}

std::string DateTime::ToIso() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                     Second());
}

}  // namespace engine
