/*
 * Takes numbers and cells out of level text by position, and reports input that cannot stand
 * through Malformed, which throws.
 */
#include "level/format/field_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "level/map_board_data.h"
#include "shell/util/text.h"

namespace trellway {

std::string_view After(std::string_view text, std::size_t count) { return text.substr(std::min(count, text.size())); }

int NumberOrZero(std::string_view text) {
  if (const auto number = ParseInt(text)) return *number;
  // Tells an overflow from a text that is no number: 3000000000 passes the end of an int and is
  // malformed, while "12abc" stops early and reads 0. Past 64 bits from_chars still consumes the
  // digits, so that is caught as well.
  std::int64_t wide = 0;
  const std::string_view digits = Trim(text);
  const char* const end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, wide);
  if (stop == end && !digits.empty() && error != std::errc::invalid_argument) Malformed("{} is too large", digits);
  return 0;
}

int DigitAt(std::string_view text, std::size_t index) {
  if (index >= text.size()) Malformed("\"{}\" is too short", text);
  return ParseIntOrZero(text.substr(index, 1));
}

BoardPosition CellAt(std::string_view text, std::size_t index) {
  return {DigitAt(text, index), DigitAt(text, index + 1)};
}

BoardPosition OnBoard(BoardPosition cell) {
  if (!MapBoardData::Contains(cell.x, cell.y)) Malformed("({}, {}) is off the board", cell.x, cell.y);
  return cell;
}

}  // namespace trellway
