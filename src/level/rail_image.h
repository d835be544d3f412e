// Which of the rail pictures a cell shows.
#pragma once

#include "level/board_position.h"

namespace trellway {

class MapBoardData;

constexpr int kRailImages = 16;

constexpr bool IsRailImage(int image) { return image >= 1 && image <= kRailImages; }

// The cell's own rail image or, when it has none, the straight piece that leads to its successor.
int RailImageAt(const MapBoardData& board, BoardPosition cell);

}  // namespace trellway
