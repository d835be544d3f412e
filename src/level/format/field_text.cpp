#include "level/format/field_text.h"

#include <algorithm>

#include "level/map_board_data.h"
#include "shell/util/text.h"

namespace trellway {

std::string_view After(std::string_view text, std::size_t count) { return text.substr(std::min(count, text.size())); }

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
