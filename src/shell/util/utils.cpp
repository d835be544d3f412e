/*
 * Looks up board sides and figure sizes, formats numbers and times as text, and converts moments
 * to seconds since Epoch and back. Sides and sizes share two lookups over constant tables: one
 * goes from enumerator to pair by index, the other from pair to enumerator by search. The order of
 * each table must therefore match its enumeration. Nothing here keeps state between calls.
 */
#include "shell/util/utils.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

namespace trellway {
namespace {

// By Side.
constexpr BoardPosition kSideOffsets[] = {{0, 0}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
// Width and height by RescueGingerManSize.
constexpr BoardPosition kGingerManSizes[] = {{0, 0}, {1, 2}, {2, 1}, {2, 4}, {4, 2}, {3, 6}, {6, 3}, {4, 8}, {8, 4}};

// Both tables start with their enumeration's Null, which also answers for whatever they lack.
template <typename Enum, std::size_t Size>
BoardPosition PairOf(const BoardPosition (&table)[Size], Enum value) {
  // A negative value wraps to a huge index and so falls back to entry 0 as well.
  const auto index = static_cast<std::size_t>(value);
  return table[index < Size ? index : 0];
}

template <typename Enum, std::size_t Size>
Enum ValueOf(const BoardPosition (&table)[Size], BoardPosition pair) {
  const BoardPosition* found = std::ranges::find(table, pair);
  return found == std::end(table) ? Enum::Null : static_cast<Enum>(found - table);
}

}  // namespace

BoardPosition Utils::SideOffset(Side side) { return PairOf(kSideOffsets, side); }

// An offset of {1, -1} is looked up as {-1, 1}. Null's {0, 0} is its own opposite, so Null stays
// Null.
Side Utils::MirrorSide(Side side) { return ValueOf<Side>(kSideOffsets, {-SideOffsetX(side), -SideOffsetY(side)}); }

RescueGingerManSize Utils::GetRescueGingerManSize(int width, int height) {
  return ValueOf<RescueGingerManSize>(kGingerManSizes, {width, height});
}

int Utils::GetRescueGingerManSizeWidth(RescueGingerManSize size) { return PairOf(kGingerManSizes, size).x; }

int Utils::GetRescueGingerManSizeHeight(RescueGingerManSize size) { return PairOf(kGingerManSizes, size).y; }

std::string Utils::GetCurrencyNumberString(double number) {
  constexpr int kGroupDigits = 3;
  const double whole = std::round(number);
  // The sign is left off until the end, since it would count as a digit: "-123" would become
  // "-,123".
  std::string digits = fmt::format("{:.0f}", std::abs(whole));
  // Working from the right keeps the places still to come valid: 1234567 gets its commas at 4 and
  // then at 1.
  for (auto at = std::ssize(digits) - kGroupDigits; at > 0; at -= kGroupDigits) digits.insert(at, ",");
  return whole < 0 ? "-" + digits : digits;
}

std::string Utils::GetTimeFormat(int seconds) {
  const std::chrono::seconds total(std::max(seconds, 0));
  const auto days = std::chrono::floor<std::chrono::days>(total);
  const std::chrono::hh_mm_ss clock(total - days);
  std::string text = fmt::format("{:02}:{:02}", clock.minutes().count(), clock.seconds().count());
  // Tests the whole time, not the hours on the clock, so that exactly one day still shows its
  // hours: 1d:00:00:00.
  if (total >= std::chrono::hours(1)) text = fmt::format("{:02}:{}", clock.hours().count(), text);
  return days.count() > 0 ? fmt::format("{}d:{}", days.count(), text) : text;
}

std::int64_t Utils::ConvertToTimestamp(DateTime moment) {
  return std::chrono::duration_cast<std::chrono::seconds>(moment - Epoch).count();
}

float Utils::ConvertToTimestampDouble(DateTime moment) { return static_cast<float>(TotalSeconds(moment - Epoch)); }

DateTime Utils::UnixTimeStampToDateTime(double seconds) {
  return Epoch + std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

// A quadratic curve by repeated blending: halfway along, it is a quarter start, half control and a
// quarter target. The control point pulls the curve but is not generally on it.
Vec3 Utils::Bezier(double t, const Vec3& start, const Vec3& control, const Vec3& target) {
  t = Clamp01(t);
  return Lerp(Lerp(start, control, t), Lerp(control, target, t), t);
}

}  // namespace trellway
