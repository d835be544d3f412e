// Calendar time: moments, their parts and text forms, and the injected wall clock.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace trellway {

using TimeSpan = std::chrono::milliseconds;

// What a calendar and a clock show; whether that is UTC or local time is up to its user. The default is 1970-01-01.
using DateTime = std::chrono::sys_time<TimeSpan>;

struct DateParts {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// None for a moment that does not exist or lies outside the years 1 to 9999.
std::optional<DateTime> MakeDateTime(const DateParts& parts);
DateParts PartsOf(DateTime moment);
DateTime StartOfDay(DateTime moment);
// Sunday is 0.
int DayOfWeek(DateTime moment);

inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
inline double TotalMinutes(TimeSpan span) { return TotalSeconds(span) / 60; }
inline double TotalHours(TimeSpan span) { return TotalMinutes(span) / 60; }
inline double TotalDays(TimeSpan span) { return TotalHours(span) / 24; }

// The one stored form, MM/dd/yyyy HH:mm:ss.
std::string FormatDateTime(DateTime moment);
std::optional<DateTime> ParseDateTime(std::string_view text);

// 2026-10-31, 2026-10-31T18:30, 2026-10-31T18:30:00Z or with an offset such as +02:00, as UTC.
std::optional<DateTime> ParseIso8601(std::string_view text);
// Local time minus UTC, from "Z", "+09:00" or "-05:30"; none outside -12:00 to +14:00.
std::optional<TimeSpan> ParseZoneOffset(std::string_view text);

struct ClockSource {
  std::function<DateTime()> utcNow;
  // Local time minus UTC at a UTC moment.
  std::function<TimeSpan(DateTime)> zoneOffset;
};

class Clock {
 public:
  // A source left empty stands still at the start of 1970, in UTC.
  static void SetSource(ClockSource source);

  static DateTime UtcNow();
  static DateTime Now() { return ToLocal(UtcNow()); }
  static DateTime ToLocal(DateTime utc);
  static DateTime ToUtc(DateTime local);
};

}  // namespace trellway
