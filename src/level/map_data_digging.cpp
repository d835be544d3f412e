// The digging grid: every sub-board after the first, laid end to end on the side from which new cells enter.
#include "level/map_data.h"

namespace trellway {
namespace {

// Any other value of diggingScrollDirection, 0 included, falls to the default branches below,
// which report no scrolling.
enum EnteringSide { kFromBottom = 1, kFromTop, kFromLeft, kFromRight };

// Where the lower left cell of sub-board `index` lies; sub-board 1 is nearest to the board.
BoardPosition OriginInDiggingGrid(const MapData& level, int index) {
  const BoardPosition scroll = level.GetDiggingDirectionXYDelta();
  // With a positive scroll the board meets the high end of the grid first, so sub-board 1 takes
  // the last place; otherwise it takes place 0. With 4 sub-boards, numbers 1, 2 and 3 get places
  // 2, 1 and 0 from the bottom or left, and 0, 1 and 2 from the top or right.
  const int place = scroll.x + scroll.y > 0 ? level.SubMapCount() - 1 - index : index - 1;
  return scroll.x == 0 ? BoardPosition(0, place * MapData::MaxHeight) : BoardPosition(place * MapData::MaxWidth, 0);
}

template <typename T, typename Read>
Grid<T> Stitch(const MapData& level, Read read) {
  Grid<T> grid(level.widthDig, level.heightDig);
  if (level.GetDiggingDirectionXYDelta() == BoardPosition()) return grid;
  for (int index = 1; index < level.SubMapCount(); ++index) {
    const BoardPosition origin = OriginInDiggingGrid(level, index);
    for (int x = 0; x < MapData::MaxWidth; ++x) {
      for (int y = 0; y < MapData::MaxHeight; ++y)
        grid(origin.x + x, origin.y + y) = read(*level.listBoardData[index], x, y);
    }
  }
  return grid;
}

template <typename T>
Grid<T> StitchLayer(const MapData& level, Grid<T> MapBoardData::* layer) {
  return Stitch<T>(level, [layer](const MapBoardData& board, int x, int y) { return (board.*layer)(x, y); });
}

}  // namespace

void MapData::InitForDiggingMode() {
  const BoardPosition scroll = GetDiggingDirectionXYDelta();
  if (scroll != BoardPosition()) {
    // The clamp keeps a level without sub-boards from a negative size. Both sizes must be set
    // before the stitching below, which reads them. With 4 sub-boards entering from the bottom,
    // the grid is MaxWidth wide and 3 * MaxHeight high.
    const int waiting = std::max(SubMapCount() - 1, 0);
    widthDig = MaxWidth * (scroll.x != 0 ? waiting : 1);
    heightDig = MaxHeight * (scroll.y != 0 ? waiting : 1);
  }
  // A cell without a slot becomes DiggingBlank, whatever block its sub-board holds there.
  blocksDig = Stitch<IBlockType>(*this, [](const MapBoardData& board, int x, int y) {
    return board.slots(x, y) ? board.blocks(x, y) : IBlockType::DiggingBlank;
  });
  chipsDig = StitchLayer(*this, &MapBoardData::chips);
  tunnelDig = StitchLayer(*this, &MapBoardData::tunnel);
  dropDirectionDig = StitchLayer(*this, &MapBoardData::dropDirection);
  dropLockDig = StitchLayer(*this, &MapBoardData::dropLock);
  rockCandyTileDig = StitchLayer(*this, &MapBoardData::rockCandyTile);
  powerUpsDig = StitchLayer(*this, &MapBoardData::powerUps);
  param1Dig = StitchLayer(*this, &MapBoardData::param1);
  param2Dig = StitchLayer(*this, &MapBoardData::param2);
}

// True on the board's edge line at the entering side.
bool MapData::DigCheckLastLine(int x, int y) const {
  switch (diggingScrollDirection) {
    case kFromBottom:
      return y == 0;
    case kFromTop:
      return y == MaxHeight - 1;
    case kFromLeft:
      return x == 0;
    case kFromRight:
      return x == MaxWidth - 1;
    default:
      return false;
  }
}

BoardPosition MapData::GetDiggingDirectionXYDelta() const {
  switch (diggingScrollDirection) {
    case kFromBottom:
      return {0, 1};
    case kFromTop:
      return {0, -1};
    case kFromLeft:
      return {1, 0};
    case kFromRight:
      return {-1, 0};
    default:
      return {0, 0};
  }
}

// Replaces the coordinate along the scroll by the grid line that currentLineDataIndex names,
// counted from 1 at the end nearest to the board. With heightDig 27, entering from the bottom,
// index 1 gives row 26 and index 27 gives row 0.
BoardPosition MapData::TransformXYConsiderCurrentLineDataIndex(int x, int y) const {
  switch (diggingScrollDirection) {
    case kFromBottom:
      return {x, heightDig - currentLineDataIndex};
    case kFromTop:
      return {x, currentLineDataIndex - 1};
    case kFromLeft:
      return {widthDig - currentLineDataIndex, y};
    case kFromRight:
      return {currentLineDataIndex - 1, y};
    default:
      return {x, y};
  }
}

}  // namespace trellway
