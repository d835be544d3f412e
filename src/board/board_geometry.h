// The board's measures, and how drop directions and sides relate to them.
#pragma once

#include <array>
#include <cstddef>

#include "engine/math.h"
#include "level/board_position.h"
#include "level/kinds/drop_direction.h"
#include "level/kinds/side.h"
#include "level/level_limits.h"

namespace trellway {

// From one cell's centre to the next, in world units.
constexpr double kCellSize = 68;
constexpr double kHalfCell = kCellSize / 2;
constexpr int kCellCount = LevelLimits::MaxWidth * LevelLimits::MaxHeight;

constexpr int CellKey(int x, int y) { return y + x * LevelLimits::MaxHeight; }

// Every position in key order: column by column from the left, each from the bottom.
constexpr auto kAllPositions = [] {
  std::array<BoardPosition, kCellCount> positions;
  for (int key = 0; key < kCellCount; ++key) {
    positions[key] = {key / LevelLimits::MaxHeight, key % LevelLimits::MaxHeight};
  }
  return positions;
}();

// The centre of a position, seen from the middle of the board.
constexpr Vec3 CellOffset(int x, int y) {
  return {kCellSize * (x - (LevelLimits::MaxWidth - 1) / 2.0), kCellSize * (y - (LevelLimits::MaxHeight - 1) / 2.0), 0};
}

// One world unit toward each axis of a side.
Vec3 SideVector(Side side);

// A value for each side.
template <class T>
class SideMap {
 public:
  T& operator[](Side side) { return values[static_cast<std::size_t>(side)]; }
  const T& operator[](Side side) const { return values[static_cast<std::size_t>(side)]; }

 private:
  std::array<T, static_cast<std::size_t>(Side::BottomLeft) + 1> values{};
};

// The sides of a cell as its falling chips see them.
struct DropSides {
  Side down = Side::Null;
  Side up = Side::Null;
  Side downLeft = Side::Null;
  Side downRight = Side::Null;
};

constexpr DropSides SidesOf(DropDirection direction) {
  switch (direction) {
    case DropDirection::Down:
      return {Side::Bottom, Side::Top, Side::BottomLeft, Side::BottomRight};
    case DropDirection::Right:
      return {Side::Right, Side::Left, Side::BottomRight, Side::TopRight};
    case DropDirection::Left:
      return {Side::Left, Side::Right, Side::TopLeft, Side::BottomLeft};
    case DropDirection::Up:
      return {Side::Top, Side::Bottom, Side::TopRight, Side::TopLeft};
  }
  return {};
}

// The order of a frame's updates: input, then refills, teleports and gravity, and after them the chips.
namespace board_order {
constexpr int kInput = -40;
constexpr int kRefill = -30;
constexpr int kTeleport = -20;
constexpr int kGravity = -10;
}  // namespace board_order

}  // namespace trellway
