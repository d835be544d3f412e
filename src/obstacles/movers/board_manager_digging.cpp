// Scrolling a dig board by one line. Play does not start it.
#include "board/cells/block_interface.h"
#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/chip.h"
#include "chips/pools/pool_manager.h"
#include "level/map_data.h"
#include "obstacles/blocks/dig.h"
#include "obstacles/board_hold.h"
#include "obstacles/movers/cell_contents.h"
#include "session/game_main.h"

namespace trellway {
namespace {

// How many lines a cell is from the edge at which new ground enters.
int LineOf(BoardPosition cell, BoardPosition scroll) {
  if (scroll.x != 0) return scroll.x > 0 ? cell.x : BoardManager::width - 1 - cell.x;
  return scroll.y > 0 ? cell.y : BoardManager::height - 1 - cell.y;
}

// Works in two passes. Putting contents down while lifting would overwrite a neighbour that has
// not been lifted yet.
void ShiftContents(BoardPosition scroll) {
  const BoardManager& board = *BoardManager::main;
  std::vector<std::pair<Slot*, CellContents>> arrivals;
  for (Slot* cell : board.Cells())
    arrivals.emplace_back(board.GetSlot(cell->Cell() + scroll), CellContents::LiftFrom(cell));
  for (const auto& [cell, contents] : arrivals) {
    if (cell) {
      contents.PutInto(cell);
      continue;
    }
    // No cell lies at the destination, so the contents have left the board: the chip goes back to
    // its pool and the block is destroyed.
    if (contents.chip) ReturnToPool(contents.chip->Owner());
    if (contents.block) Destroy(contents.block->Owner());
  }
}

void FillFromNextLine(const Slot* cell) {
  BoardManager& board = *BoardManager::main;
  const MapData& level = *MapData::main;
  // The source depends on the current line index, so the caller must advance that index before
  // filling.
  const BoardPosition source = level.TransformXYConsiderCurrentLineDataIndex(cell->x, cell->y);
  board.CompatibleCreateBlock(cell->x, cell->y, level.blocksDig[source], level.param1Dig[source],
                              level.param2Dig[source]);
  // A chip is added where no block was made, or where the block's type is one that comes with a
  // chip.
  if (!cell->GetBlock() || MapData::IsBlockTypeIncludingChip(level.blocksDig[source])) {
    board.GetNewSimpleChip(cell->x, cell->y, cell->Position());
  }
}

}  // namespace

int BoardManager::SearchHighestDigBlock() const {
  const BoardPosition scroll = MapData::main->GetDiggingDirectionXYDelta();
  // The result is 0 both for ground on the entry line and for a board without ground.
  int highest = 0;
  for (const Slot* cell : Cells()) {
    if (cell->block.As<Dig>()) highest = std::max(highest, LineOf(cell->Cell(), scroll));
  }
  return highest;
}

bool BoardManager::DigCheckLineDataIndexEnd() {
  const MapData& level = *MapData::main;
  // The index is measured along the scroll: against the width for a sideways dig, otherwise
  // against the height.
  return level.currentLineDataIndex >= (level.GetDiggingDirectionXYDelta().x != 0 ? level.widthDig : level.heightDig);
}

Routine BoardManager::ProcessDigMoveNextLine() {
  if (DigCheckLineDataIndexEnd()) co_return;
  BoardHold hold(BoardHold::Kind::Moving, "dig scroll");
  const Ref<GameMain> game = GameMain::main;
  const BoardPosition scroll = MapData::main->GetDiggingDirectionXYDelta();
  // The order matters: the index moves on first so that the fill reads the new line, and the shift
  // empties the entry edge before the fill puts anything there.
  ++MapData::main->currentLineDataIndex;
  ShiftContents(scroll);

  for (Slot* cell : Cells()) {
    if (LineOf(cell->Cell(), scroll) == 0) FillFromNextLine(cell);
    // Set anew for each cell, because rock may have moved in or out: a cell with rock can be
    // neither crushed nor controlled, and one that lost its rock can be again.
    cell->canBeCrush = cell->canBeControl = !cell->block.As<DigBlank>();
    const CellContents contents = CellContents::Of(cell);
    // Contents start one cell back against the scroll: with a scroll of (0, 1) the offset is (0,
    // -1) cells. Old ones thus seem to start from their former place, and new ones from beyond the
    // edge.
    contents.PlaceAt(Vec3(-scroll.x, -scroll.y, 0) * kCellSize);
    contents.SlideToCentre(game->movingSlotTime, game->movingSlotEase);
  }
  co_await Seconds(game->movingSlotTime);
  co_await NextFrame();
  // Blocks have changed cells, so the neighbour data is renewed before play is given back.
  RefreshNearSlots();
  hold.Release();
}

}  // namespace trellway
