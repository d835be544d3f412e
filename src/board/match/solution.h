// What the match engine finds: a match at a cell, and a swap that the player could make.
#pragma once

#include <optional>

#include "level/board_position.h"

namespace trellway {

// A line of three or more through one cell, or two that cross there.
struct Solution {
  int x = 0;
  int y = 0;
  int color = 0;

  // Whether a horizontal and a vertical line run through the cell.
  bool h = false;
  bool v = false;
  // The chips of the same colour to the left, to the right, below and above, also where they make no line.
  int negH = 0;
  int posH = 0;
  int negV = 0;
  int posV = 0;

  int count = 0;      // Cells in the match.
  int potential = 0;  // The sum of their chips' potentials.

  int itemBlock33Count = 0;  // 1 when two lines cross.
  int itemBlock41Count = 0;  // Lines of exactly four.
  int itemBlock51Count = 0;  // Lines of five or more.
};

// From the left or lower cell to its neighbour.
struct SwapMove {
  BoardPosition From() const { return {fromX, fromY}; }
  BoardPosition To() const { return {toX, toY}; }

  int fromX = 0;
  int fromY = 0;
  int toX = 0;
  int toY = 0;
  int potencial = 0;                 // Of the matches at both cells together.
  std::optional<Solution> solution;  // The better of the two; none when the two chips mix.
};

}  // namespace trellway
