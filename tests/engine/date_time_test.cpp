/*
 * Checks which texts are read as moments or as zone offsets, and that the others give an empty
 * optional.
 */
#include "engine/date_time.h"

#include <gmock/gmock.h>

namespace trellway {
namespace {

// Turns an absent moment into a word, so a failed check prints readable text.
std::string Shown(const std::optional<DateTime>& moment) { return moment ? FormatDateTime(*moment) : "none"; }

TEST(DateTimeTest, OnlyRealMomentsInTheExactFormsAreRead) {
  // The text must come back unchanged after reading and formatting. 2024 is a leap year; 2023,
  // below, is not.
  for (const char* text : {"02/29/2024 23:59:59", "01/01/0001 00:00:00"}) EXPECT_EQ(Shown(ParseDateTime(text)), text);
  for (const char* text : {"", "02/29/2023 00:00:00", "2/9/2024 00:00:00", "01/01/2024 24:00:00"}) {
    EXPECT_EQ(Shown(ParseDateTime(text)), "none") << text;
  }
  EXPECT_EQ(Shown(ParseIso8601("2026-10-31")), "10/31/2026 00:00:00");
  EXPECT_EQ(Shown(ParseIso8601("2026-10-31T18:30:05Z")), "10/31/2026 18:30:05");
  // The offset is subtracted: 01:30 at +02:00 is 23:30 of the day before.
  EXPECT_EQ(Shown(ParseIso8601("2026-10-31T01:30+02:00")), "10/30/2026 23:30:00");
  EXPECT_EQ(Shown(ParseIso8601("2026-10-31 tomorrow")), "none");
}

TEST(DateTimeTest, OnlyOffsetsThatAClockKeepsAreRead) {
  using std::chrono::hours;
  using std::chrono::minutes;
  EXPECT_EQ(ParseZoneOffset("+14:00"), hours(14));
  EXPECT_EQ(ParseZoneOffset("-12:00"), hours(-12));
  EXPECT_EQ(ParseZoneOffset("+05:45"), hours(5) + minutes(45));
  // Includes both edges passed by one minute, and an offset without a sign.
  for (const char* text : {"+14:01", "-12:01", "+25:00", "+09:60", "-99:99", "09:00", ""}) {
    EXPECT_EQ(ParseZoneOffset(text), std::nullopt) << text;
  }
  // A bad offset makes the whole moment unreadable instead of being ignored.
  EXPECT_EQ(Shown(ParseIso8601("2026-10-31T01:30+99:99")), "none");
}

}  // namespace
}  // namespace trellway
