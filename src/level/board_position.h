// A cell of the board: column x from the left, row y from the bottom.
#pragma once

#include <compare>

namespace trellway {

struct BoardPosition {
  constexpr BoardPosition() = default;
  constexpr BoardPosition(int column, int row) : x(column), y(row) {}

  constexpr bool operator==(const BoardPosition&) const = default;

  // Row by row from the bottom left, the order in which a record lists its cells.
  constexpr std::strong_ordering operator<=>(const BoardPosition& other) const {
    return y != other.y ? y <=> other.y : x <=> other.x;
  }

  constexpr BoardPosition operator+(BoardPosition offset) const { return {x + offset.x, y + offset.y}; }

  int x = 0;
  int y = 0;
};

}  // namespace trellway
