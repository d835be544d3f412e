/*
 * Applies the edits of one cell to the sub-board being edited. A slot holds no level data of its
 * own: each operation takes EditedBoard() afresh and changes the layers at boardPosition in place.
 * Layers that exclude or depend on each other are settled here, so placing one may clear another,
 * as a new ribbon takes off the block and the knot. Nothing here calls Redraw, so the picture
 * follows only when the canvas is drawn again.
 */
#include "editor/canvas/map_tool_slot.h"

#include <fmt/format.h>

#include "editor/map_tool_manager.h"
#include "editor/map_tool_support.h"

namespace trellway {
namespace {

// A cell that the sub-board names by two fields: a gate or a tutorial mark.
struct MarkedCell {
  bool IsSet() const { return x >= 0; }
  bool Is(BoardPosition cell) const { return x == cell.x && y == cell.y; }
  // Const, yet it changes the board: the fields are references, so copies and temporaries write
  // through to the same two numbers.
  void Set(BoardPosition cell) const { std::tie(x, y) = std::pair(cell.x, cell.y); }
  bool Unset(BoardPosition cell) const {
    if (!Is(cell)) return false;
    // Minus one lies off the board and is what IsSet reads as not placed, by x alone.
    Set({-1, -1});
    return true;
  }

  int& x;
  int& y;
};

MarkedCell Gate(bool isEntrance) {
  MapBoardData& board = EditedBoard();
  return isEntrance ? MarkedCell{board.gateEnterX, board.gateEnterY} : MarkedCell{board.gateExitX, board.gateExitY};
}

std::array<MarkedCell, 2> TutorialCells() {
  MapBoardData& board = EditedBoard();
  return {{{board.tutorial1X, board.tutorial1Y}, {board.tutorial2X, board.tutorial2Y}}};
}

// Whether the mark is there now.
bool Flip(bool& mark) { return mark = !mark; }
// A mark that is set is cleared whatever its number: with 2 there, a call with 5 gives 0, and only
// the next call gives 5. A number of 0 can only clear.
bool Flip(int& mark, int number) { return (mark = mark > 0 ? 0 : number) > 0; }

// The view points into the palette's own icon, so it must not outlive it.
std::string_view SpriteNameOf(std::string_view key) {
  const MapToolIcon* icon = MapToolManager::Instance()->GetBlockSprite(key);
  return icon ? std::string_view(icon->spriteName) : "";
}

}  // namespace

MapToolSlot::MapToolSlot(BoardPosition position, Object* cellObject) : boardPosition(position), objParent(cellObject) {}

bool MapToolSlot::IsNull() const { return !EditedBoard().slots[boardPosition]; }

void MapToolSlot::ChangeNull() {
  MapBoardData& board = EditedBoard();
  // True means that a hole has become a cell, which brings its layers back as they are. The
  // removals below run only when a cell becomes a hole.
  if (Flip(board.slots[boardPosition])) return;
  board.RemoveMovingSlot(boardPosition.x, boardPosition.y);
  board.RemoveRotationSlot(boardPosition.x, boardPosition.y);
  board.rockCandyTile[boardPosition] = 0;
  // A number chocolate cannot wait out of sight like other blocks, as its number would leave a gap
  // in the order seen on the board.
  if (MapData::IsNumberChocolate(board.blocks[boardPosition])) RemoveObs();
}

void MapToolSlot::Reset() {
  MapBoardData& board = EditedBoard();
  RemoveObs();
  SetEraseChip();
  RemoveRescueGingerMan();
  RemoveGenerators();
  RemoveRibbonAndYarn();
  SetDirection(DropDirection::Down, false);
  board.RemoveRail(boardPosition.x, boardPosition.y);
  board.tunnel[boardPosition] = board.rockCandyTile[boardPosition] = 0;
  for (Grid<bool>* layer : {&board.bringDownGenerator, &board.bringDownGoal, &board.jellyTile, &board.milkTile,
                            &board.safeObsSlot, &board.wallsH, &board.wallsV}) {
    (*layer)[boardPosition] = false;
  }
  // These are stored as positions, not as layers, so each is cleared only if it names this cell.
  for (const MarkedCell& mark : {Gate(true), Gate(false), TutorialCells()[0], TutorialCells()[1]}) {
    mark.Unset(boardPosition);
  }
}

void MapToolSlot::SetChip(ChipType type, int color) {
  // A block that can hold a chip stays and gets the new one; another kind gives way to it, even
  // when the chip is only being erased.
  if (!MapData::IsBlockTypeIncludingChip(EditedBoard().blocks[boardPosition])) RemoveObs();
  EditedBoard().SetChip(boardPosition.x, boardPosition.y, type, color);
}

void MapToolSlot::SetDirection(DropDirection direction, bool isLocked) {
  EditedBoard().dropDirection[boardPosition] = direction;
  EditedBoard().dropLock[boardPosition] = isLocked;
}

void MapToolSlot::SetRoadGate(bool isEntrance) { Gate(isEntrance).Set(boardPosition); }

void MapToolSlot::SetRescueGingerMan(int width, int height) {
  EditedBoard().SetRescueBear(boardPosition.x, boardPosition.y, width, height);
}

void MapToolSlot::RemoveRescueGingerMan() { EditedBoard().RemoveRescueBear(boardPosition.x, boardPosition.y); }

void MapToolSlot::SetObs(IBlockType type) {
  const IBlockType present = EditedBoard().blocks[boardPosition];
  if (present == type) return;
  // Replacing one kind by another takes two calls: the first only clears the cell, the second
  // places the block.
  if (present != IBlockType::None) return RemoveObs();
  // The chip must go before the block is set. SetChip takes off a block that cannot hold a chip,
  // so in the other order it would remove the new block at once.
  if (!MapData::IsBlockTypeIncludingChip(type)) SetEraseChip();
  EditedBoard().SetBlock(boardPosition.x, boardPosition.y, type);
  if (MapData::IsNumberChocolate(type)) AddNumberChocolateInOrder();
}

// The block itself goes last: SetPastryBagParams looks at the block's kind and would ignore the
// call once the cell is empty, leaving the old numbers behind.
void MapToolSlot::RemoveObs() {
  SetPastryBagParams(0, 0);
  DeleteNumberChocolateInOrder();
  EditedBoard().SetBlock(boardPosition.x, boardPosition.y, IBlockType::None);
}

void MapToolSlot::SetPastryBagParams(int turns, int chocolates) {
  if (EditedBoard().blocks[boardPosition] != IBlockType::PastryBag) return;
  EditedBoard().param1[boardPosition] = turns;
  EditedBoard().param2[boardPosition] = chocolates;
}

// Gives the cell the next number after the largest on the canvas: after 1 and 2 it gets 3, and the
// first one gets 1.
void MapToolSlot::AddNumberChocolateInOrder() {
  Grid<int>& inOrder = EditedBoard().inOrder;
  int largest = 0;
  for (const MapToolSlot& slot : MapToolManager::Instance()->SlotsInfo) {
    largest = std::max(largest, inOrder[slot.boardPosition]);
  }
  inOrder[boardPosition] = largest + 1;
}

// Closes the gap that the cell leaves: when 2 goes from 1, 2, 3, the 3 becomes 2. A cell without a
// number changes nothing.
void MapToolSlot::DeleteNumberChocolateInOrder() {
  Grid<int>& inOrder = EditedBoard().inOrder;
  const int released = std::exchange(inOrder[boardPosition], 0);
  if (released <= 0) return;
  for (const MapToolSlot& slot : MapToolManager::Instance()->SlotsInfo) {
    if (inOrder[slot.boardPosition] > released) --inOrder[slot.boardPosition];
  }
}

void MapToolSlot::SetRockCandyTile(int level) {
  int& tile = EditedBoard().rockCandyTile[boardPosition];
  // Unlike the numbered layers that use Flip, another level replaces the present one directly: 1
  // becomes 2 in one call, and 2 again gives 0.
  tile = tile == level ? 0 : level;
}

void MapToolSlot::SetJellyTile() { Flip(EditedBoard().jellyTile[boardPosition]); }

void MapToolSlot::SetMilkTile() { Flip(EditedBoard().milkTile[boardPosition]); }

void MapToolSlot::SetWall(bool isHorizontal) {
  Flip((isHorizontal ? EditedBoard().wallsH : EditedBoard().wallsV)[boardPosition]);
}

void MapToolSlot::SetTunnel(int number) { Flip(EditedBoard().tunnel[boardPosition], number); }

void MapToolSlot::SetRailImage(int number) { Flip(EditedBoard().railImage[boardPosition], number); }

void MapToolSlot::SetSafeObs() { Flip(EditedBoard().safeObsSlot[boardPosition]); }

void MapToolSlot::SetRibbon(int number) {
  if (Flip(EditedBoard().ribbon[boardPosition], number)) RemoveObs();
  // A knot belongs to its ribbon, so it goes when the ribbon is taken off and also when a new one
  // is laid.
  EditedBoard().knot[boardPosition] = 0;
}

void MapToolSlot::SetKnot(int number) {
  const std::string_view ribbon = SpriteNameOf(fmt::format("RBN{:02}", EditedBoard().ribbon[boardPosition]));
  // Only a ribbon whose sprite is named H or V takes a knot. On another, the number passed is 0,
  // so the call can only take a knot off.
  Flip(EditedBoard().knot[boardPosition], ribbon == "H" || ribbon == "V" ? number : 0);
}

void MapToolSlot::SetYarn() {
  if (Flip(EditedBoard().yarn[boardPosition])) RemoveObs();
  EditedBoard().clothButton[boardPosition] = 0;
}

void MapToolSlot::SetClothButton(int number) {
  const bool liesOnYarn = EditedBoard().yarn[boardPosition] && SpriteNameOf("YARN") == "yarn";
  Flip(EditedBoard().clothButton[boardPosition], liesOnYarn ? number : 0);
}

void MapToolSlot::RemoveRibbonAndYarn() {
  MapBoardData& board = EditedBoard();
  board.ribbon[boardPosition] = board.knot[boardPosition] = board.clothButton[boardPosition] = 0;
  board.yarn[boardPosition] = false;
}

bool MapToolSlot::RemoveGenerators() {
  const bool hadList = EditedBoard().RemoveGeneratorDropList(boardPosition);
  // The removal stands left of the || so that it runs even when the first list was found; both
  // kinds are gone afterwards.
  return EditedBoard().RemoveGeneratorSpecialDropList(boardPosition) || hadList;
}

void MapToolSlot::SetGenerator() {
  // A generator of either kind is only removed here, so changing from one kind to the other takes
  // two calls.
  if (!RemoveGenerators()) EditedBoard().AddGeneratorDropList(boardPosition);
}

void MapToolSlot::SetGeneratorSpecial() {
  if (!RemoveGenerators()) EditedBoard().AddGeneratorSpecialDropList(boardPosition);
}

// A cell is a start or an end, not both: whichever way the one asked for flips, the other is
// cleared.
void MapToolSlot::SetBringDown(bool isStart) {
  bool& start = EditedBoard().bringDownGenerator[boardPosition];
  bool& end = EditedBoard().bringDownGoal[boardPosition];
  Flip(isStart ? start : end);
  (isStart ? end : start) = false;
}

// Fills the first free place of two. With A first and B second, clicking A frees the first place,
// and C then takes it while B stays second. With both places taken, a click on a third cell does
// nothing.
void MapToolSlot::SetTutorial() {
  const auto [first, second] = TutorialCells();
  if (first.Unset(boardPosition) || second.Unset(boardPosition)) return;
  if (!first.IsSet()) return first.Set(boardPosition);
  if (!second.IsSet()) second.Set(boardPosition);
}

}  // namespace trellway
