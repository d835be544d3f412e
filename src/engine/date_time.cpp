/*
 * Converts between moments, calendar parts and text, and keeps the injected clock. Parsing runs in
 * two steps: ReadParts checks the layout and collects digits without judging them, then
 * MakeDateTime or ReadZone decides whether the numbers are possible. Failures come back as an
 * empty optional.
 */
#include "engine/date_time.h"

#include <array>
#include <cctype>
#include <utility>

#include <fmt/core.h>

namespace trellway {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
// The zones that the world's clocks keep, from Baker Island to Kiribati's Line Islands.
constexpr TimeSpan kWestmostZone = std::chrono::hours(-12);
constexpr TimeSpan kEastmostZone = std::chrono::hours(14);
constexpr int kLastMinute = 59;

ClockSource clockSource;

// Reads text laid out exactly like `form`, in which y, M, d, H, m and s each stand for a digit of that part.
std::optional<DateParts> ReadParts(std::string_view text, std::string_view form) {
  // With equal lengths one index walks both texts, and the form limits how many digits a part can
  // have, so no value overflows.
  if (text.size() != form.size()) return std::nullopt;
  constexpr std::string_view kLetters = "yMdHms";
  std::array<int, kLetters.size()> values{};
  for (std::size_t i = 0; i < form.size(); ++i) {
    const std::size_t part = kLetters.find(form[i]);
    if (part == std::string_view::npos) {
      if (text[i] != form[i]) return std::nullopt;
    } else if (std::isdigit(static_cast<unsigned char>(text[i]))) {
      // Digits of one part build up from the left: "2026" goes 2, 20, 202, 2026.
      values[part] = values[part] * 10 + (text[i] - '0');
    } else {
      return std::nullopt;
    }
  }
  // The order here must match kLetters. A letter that the form lacks leaves 0, so a bare date
  // reads as midnight, and a bare "HH:mm" has month 0 and is no date by itself.
  return DateParts{values[0], values[1], values[2], values[3], values[4], values[5]};
}

std::optional<TimeSpan> ReadZone(std::string_view text) {
  if (text.empty() || text == "Z") return TimeSpan{};
  const auto parts = ReadParts(text.substr(1), "HH:mm");
  // The sign is checked here because ReadParts was given only what follows it.
  if (!parts || (text[0] != '+' && text[0] != '-') || parts->minute > kLastMinute) return std::nullopt;
  // The sign applies to hours and minutes together: "-05:30" is -(300 + 30), or -330 minutes.
  const TimeSpan offset = (chrono::hours(parts->hour) + chrono::minutes(parts->minute)) * (text[0] == '+' ? 1 : -1);
  if (offset < kWestmostZone || offset > kEastmostZone) return std::nullopt;
  return offset;
}

}  // namespace

std::optional<DateTime> MakeDateTime(const DateParts& parts) {
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  if (!within(parts.year, 1, kLastYear) || !within(parts.month, 1, 12) || !within(parts.day, 1, 31) ||
      !within(parts.hour, 0, 23) || !within(parts.minute, 0, 59) || !within(parts.second, 0, 59)) {
    return std::nullopt;
  }
  const chrono::year_month_day date = chrono::year(parts.year) / parts.month / parts.day;
  // The range check lets every month have 31 days; this catches the rest, such as 30 February, or
  // 29 February outside a leap year.
  if (!date.ok()) return std::nullopt;
  return chrono::sys_days(date) + chrono::hours(parts.hour) + chrono::minutes(parts.minute) +
         chrono::seconds(parts.second);
}

DateParts PartsOf(DateTime moment) {
  // Flooring, unlike truncation, also holds before 1970: one second before the epoch falls on 31
  // December 1969 at 23:59:59, not on 1 January with a negative time.
  const auto day = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(day);
  const chrono::hh_mm_ss time(moment - day);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count())};
}

DateTime StartOfDay(DateTime moment) { return chrono::floor<chrono::days>(moment); }

int DayOfWeek(DateTime moment) {
  return static_cast<int>(chrono::weekday(chrono::floor<chrono::days>(moment)).c_encoding());
}

std::string FormatDateTime(DateTime moment) {
  const DateParts p = PartsOf(moment);
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", p.month, p.day, p.year, p.hour, p.minute, p.second);
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  const auto parts = ReadParts(text, "MM/dd/yyyy HH:mm:ss");
  return parts ? MakeDateTime(*parts) : std::nullopt;
}

std::optional<DateTime> ParseIso8601(std::string_view text) {
  for (const std::string_view form : {"yyyy-MM-ddTHH:mm:ss", "yyyy-MM-ddTHH:mm", "yyyy-MM-dd"}) {
    // A text shorter than the form gives a shorter piece, which ReadParts refuses by its length.
    const auto parts = ReadParts(text.substr(0, form.size()), form);
    if (!parts) continue;
    const auto moment = MakeDateTime(*parts);
    // The form matched, so the text is at least that long and substr cannot throw. What remains
    // must be a whole zone or nothing, and nothing means UTC.
    const auto zone = ReadZone(text.substr(form.size()));
    // An offset is local minus UTC, so it is taken off: 18:30+02:00 becomes 16:30.
    if (moment && zone) return *moment - *zone;
  }
  return std::nullopt;
}

// ReadZone takes empty text for UTC, which suits a timestamp without a zone; here empty means that
// no offset was given.
std::optional<TimeSpan> ParseZoneOffset(std::string_view text) { return text.empty() ? std::nullopt : ReadZone(text); }

void Clock::SetSource(ClockSource source) { clockSource = std::move(source); }

DateTime Clock::UtcNow() { return clockSource.utcNow ? clockSource.utcNow() : DateTime{}; }

DateTime Clock::ToLocal(DateTime utc) { return clockSource.zoneOffset ? utc + clockSource.zoneOffset(utc) : utc; }

// The offset is looked up by UTC moment, which is not known yet, so the first lookup treats the
// local time as UTC and the second uses that guess. Say the offset goes from +1 to +2 hours at
// 01:00 UTC: local 01:30 first finds +2 and guesses 23:30 of the day before, where the offset is
// +1, which gives the right 00:30.
DateTime Clock::ToUtc(DateTime local) {
  if (!clockSource.zoneOffset) return local;
  const DateTime guess = local - clockSource.zoneOffset(local);
  return local - clockSource.zoneOffset(guess);
}

}  // namespace trellway
