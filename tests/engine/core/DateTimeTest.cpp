/*
 * Checks DateTime as a local wall-clock time: reading its text forms, converting to and from UTC,
 * and counting over the ends of days and months.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include "engine/core/Error.h"

namespace engine {
namespace {

TEST(DateTime, ReadsEachFormAsLocalTime) {
  // In POSIX notation AAA-2 is two hours ahead of UTC, so 07:28 UTC, 02:28 at -05:00 and 15:28 at
  // +08:00 are all 09:28 here.
  setenv("TZ", "AAA-2", 1);
  const DateTime local(2015, 10, 21, 9, 28, 0);
  for (const char* text :
       {"2015-10-21T09:28:00", "2015-10-21T09:28", "2015-10-21T07:28:00.000Z", "2015-10-21T02:28:00-05:00",
        "10/21/2015 09:28:00", "Wed, 21 Oct 2015 07:28:00 GMT", "Wed, 21 Oct 2015 15:28:00 GMT+08:00",
        "Wed, 21 Oct 2015 07:28:00 +0000"}) {
    EXPECT_EQ(DateTime::TryParse(text), local) << text;
  }
  EXPECT_EQ(std::chrono::system_clock::to_time_t(local.ToUtc()), 1445412480);
  EXPECT_EQ(DateTime::FromUtc(local.ToUtc()), local);
  for (const char* text :
       {"", "soon", "2015-02-29", "2015-10-21T25:00:00", "2015-10-21 or so", "0000-01-01"}) {
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  }
}

TEST(DateTime, TheEarliestDateSurvivesItsText) {
  EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
  EXPECT_EQ(DateTime::Parse(DateTime().ToString()), DateTime());
  // The default value is already the earliest date, so one second less throws instead of wrapping
  // round.
  EXPECT_THROW(DateTime().AddSeconds(-1), Error);
}

TEST(DateTime, CountsAcrossTheCalendar) {
  const DateTime evening(2024, 2, 28, 23, 30, 0);
  EXPECT_EQ(evening.AddSeconds(3600).ToIso(), "2024-02-29T00:30:00");
  // Date() drops the time of day: midnight of the 28th plus a day is 1800 s after 23:30.
  EXPECT_EQ(evening.Date().AddDays(1).SecondsSince(evening), 1800);
}

}  // namespace
}  // namespace engine
