// One layer of a board: a value for each cell, read and written as grid(x, y) or grid[position].
#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "level/board_position.h"

namespace trellway {

template <typename T>
class Grid {
 public:
  Grid() = default;
  Grid(int width, int height, T value = {})
      : width(width), height(height), cells(static_cast<std::size_t>(width * height), Cell{value}) {}

  int Width() const { return width; }
  int Height() const { return height; }
  bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }

  // A cell outside the grid throws std::out_of_range.
  T& operator()(int x, int y) { return cells[IndexOf(x, y)].value; }
  const T& operator()(int x, int y) const { return cells[IndexOf(x, y)].value; }
  T& operator[](BoardPosition cell) { return (*this)(cell.x, cell.y); }
  const T& operator[](BoardPosition cell) const { return (*this)(cell.x, cell.y); }

  bool operator==(const Grid&) const = default;

 private:
  // The wrapper keeps a grid of bool from being packed into bits, which have no references.
  struct Cell {
    T value;
    bool operator==(const Cell&) const = default;
  };

  std::size_t IndexOf(int x, int y) const {
    if (!Contains(x, y)) throw std::out_of_range("Cell outside the grid");
    return static_cast<std::size_t>(y * width + x);
  }

  int width = 0;
  int height = 0;
  std::vector<Cell> cells;
};

}  // namespace trellway
