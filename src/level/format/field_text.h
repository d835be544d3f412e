// What the readers of the level format share: taking characters by position, and reporting faults.
#pragma once

#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "level/board_position.h"
#include "level/kinds/goal_target.h"
#include "level/level_format_error.h"

namespace trellway {

template <typename... Args>
[[noreturn]] void Malformed(fmt::format_string<Args...> message, Args&&... args) {
  throw LevelFormatError(fmt::format(message, std::forward<Args>(args)...));
}

// Runs `read`, and puts `place` in front of any fault that it finds.
template <typename Read>
void ReadingAt(std::string_view place, Read read) {
  try {
    read();
  } catch (const LevelFormatError& error) {
    Malformed("{}: {}", place, error.what());
  }
}

// What follows the first `count` characters; empty for a shorter text.
std::string_view After(std::string_view text, std::size_t count);

// A number of the text forms: one that does not parse reads 0, but one too large for its field is malformed, since
// reading it as 0 would change the level.
int NumberOrZero(std::string_view text);

// 0 for a character that is no digit. A text that ends before `index` is malformed.
int DigitAt(std::string_view text, std::size_t index);

// The column and the row at `index`, a digit each.
BoardPosition CellAt(std::string_view text, std::size_t index);

// Returns the cell; one off the board is malformed.
BoardPosition OnBoard(BoardPosition cell);

// The modes whose records carry the bring-down marks and parameters.
constexpr bool BringsDown(GoalTarget mode) {
  return mode == GoalTarget::BringDown || mode == GoalTarget::CollectCracker;
}

}  // namespace trellway
