// Groups of whole cells that slide between two places, or turn a quarter round.
#include <algorithm>

#include "board/cells/block_interface.h"
#include "board/cells/slot.h"
#include "board/cells/slot_generator.h"
#include "board/manager/board_manager.h"
#include "chips/chip.h"
#include "engine/motion/tween.h"
#include "obstacles/board_hold.h"
#include "session/game_main.h"
#include "shell/sound_sfx.h"

namespace trellway {
namespace {

using Cells = std::vector<Ref<Slot>>;

// In degrees, and positive is counter-clockwise, as DoRotationBoardEachBoard negates it for a
// clockwise group.
constexpr double kQuarterTurn = 90;
constexpr double kLiftedScale = 1.2;
constexpr double kLiftSeconds = 0.24;
constexpr double kBeforeLowering = 0.1;
constexpr double kAfterTurning = 0.2;

// ---- Areas

int RightOf(const SlotArea& area) { return area.left + area.width - 1; }
// Rows count upwards and both edges belong to the area: top 5 and height 3 give rows 5 down to 3.
int BottomOf(const SlotArea& area) { return area.top - area.height + 1; }

// The size is tested too because an empty area can pass the corner tests: left 3 and width 0 put
// the right edge at column 2.
bool IsOnBoard(const SlotArea& area) {
  return area.width > 0 && area.height > 0 && MapBoardData::Contains(area.left, area.top) &&
         MapBoardData::Contains(RightOf(area), BottomOf(area));
}

bool Overlap(const SlotArea& a, const SlotArea& b) {
  return a.left <= RightOf(b) && b.left <= RightOf(a) && BottomOf(a) <= b.top && BottomOf(b) <= a.top;
}

// Whether the area lies on the board and no other group stands in it.
bool IsClearFor(const MapDataSlotGroup& group, const SlotArea& area) {
  const MapBoardData& data = *BoardManager::main->boardData;
  // A group is told from the others by its address, so callers must pass the element of the
  // board's own list; a copy would find its original in the way.
  const auto isInTheWay = [&](const MapDataSlotGroup& other) {
    return &other != &group && Overlap(other.CurrentArea(), area);
  };
  return IsOnBoard(area) && std::ranges::none_of(data.listMovingSlot, isInTheWay) &&
         std::ranges::none_of(data.listRotationSlot, isInTheWay);
}

// Goes by the coordinates that the cells have at the time of the call, so a turn collects its
// cells before Remap and a slide settles them by the new area.
Cells CellsIn(const SlotArea& area) {
  Cells cells;
  for (Slot* cell : BoardManager::main->Cells()) {
    if (area.Contains(cell->x, cell->y)) cells.emplace_back(cell);
  }
  return cells;
}

// ---- Both kinds

// Hangs the cells from a new object, by which they can be scaled and turned as one.
Object* GatherUnder(std::string name, const Vec3& place, const Cells& cells) {
  Object* pivot = BoardManager::main->slotGroup->AddChild(std::move(name), place);
  for (const Slot* cell : cells) cell->Owner()->SetParent(pivot);
  return pivot;
}

std::vector<Object*> PiecesOn(const Slot* cell) {
  std::vector<Object*> pieces;
  if (const Chip* chip = cell->GetChip()) pieces.push_back(chip->Owner());
  if (const BlockInterface* block = cell->GetBlock()) pieces.push_back(block->Owner());
  return pieces;
}

// Puts the cell exactly where its coordinates say, with all on it upright, so that no move leaves a drift.
void SetDown(const Slot* cell) {
  Object* object = cell->Owner();
  // A tween still running on the cell could overwrite the values set below.
  Tween::KillAll(object);
  object->SetParent(BoardManager::main->slotGroup);
  object->SetLocalPosition(CellOffset(cell->x, cell->y));
  object->SetLocalScale(1);
  object->SetLocalRotation(0);
  // LiftAndTurn leaves the pieces turned against their cell, which would show once the cell itself
  // is back at 0.
  for (Object* piece : PiecesOn(cell)) piece->SetLocalRotation(0);
}

// The arguments come by value because the routine goes on after the temporaries that its callers
// pass are gone.
Routine Pulse(SlotArea area, BoardPosition centre) {
  const Cells cells = CellsIn(area);
  const Ref<Object> pivot = GatherUnder("scale_center", CellOffset(centre.x, centre.y), cells);
  co_await BoardManager::main->TweenScaleSlot(pivot, Ease::OutQuad);
  if (!pivot) co_return;
  std::ranges::for_each(cells, SetDown);
  Destroy(pivot);
}

void RefitBoard() {
  BoardManager& board = *BoardManager::main;
  board.DrawBoardOutline();
  board.FadeBoardOutline(/*isFadeIn=*/true);
  board.RefreshNearSlots();
  GameMain& game = *GameMain::main;
  if (game.countOfEachTargetCount[CollectBlockType::RescueGingerMan] <= 0) return;
  for (const BoardPosition cell : kAllPositions) game.CheckRescueGingerMan(cell.x, cell.y);
}

// ---- Sliding

SlotArea DestinationOf(const MapDataMovingSlot& group) {
  return group.isMoveReverse ? group.StartArea() : group.TargetArea();
}

// The two places may overlap, so a cell in the destination is no obstacle if it belongs to the
// group. With columns 0 to 2 sliding to 1 to 3, the cells in 1 and 2 are leaving anyway, but one
// in column 3 stops the slide.
bool CanSlide(const MapDataMovingSlot& group) {
  const SlotArea from = group.CurrentArea();
  const SlotArea to = DestinationOf(group);
  const auto isLeaving = [&](const Slot* cell) { return from.Contains(cell->x, cell->y); };
  return (from.left != to.left || from.top != to.top) && IsClearFor(group, from) && IsClearFor(group, to) &&
         std::ranges::all_of(CellsIn(to), isLeaving);
}

// An entry already at the target stays, so the order of calls matters. With entries in columns 1
// and 2 sliding right by one, 2 must go to 3 before 1 goes to 2; the other way round, the entry in
// 1 would find 2 taken and be left behind.
template <class Table>
void CarryEntry(Table& table, BoardPosition from, BoardPosition to) {
  if (!table.contains(from) || table.contains(to)) return;
  auto entry = table.extract(from);
  entry.key() = to;
  table.insert(std::move(entry));
}

void CarryGenerators(BoardPosition from, BoardPosition to) {
  BoardManager& board = *BoardManager::main;
  // Only a set flag is written to the target, and the old place is cleared for the cell that
  // follows.
  if (std::exchange(board.bringDownGenerator[from], false)) board.bringDownGenerator[to] = true;
  CarryEntry(board.dicGeneratorDrop, from, to);
  CarryEntry(board.dicGeneratorSpecialDrop, from, to);
}

// Returns how long the cells take.
double StartSliding(MapDataMovingSlot& group) {
  SoundSFX::Play(SFXIndex::GameBoardMove);
  double seconds = 0;
  for (const auto [fromX, fromY, toX, toY] : GameMain::GetMovingPathEachSlot(group)) {
    seconds = std::max(seconds, BoardManager::main->MoveSlot(fromX, fromY, toX, toY,
                                                             GameMain::waitingTimeMovingBoardByOne, Ease::OutQuad));
    CarryGenerators({fromX, fromY}, {toX, toY});
    // Noted for each cell that slides, with or without a generator; DoMoveBoard takes an empty
    // table to mean that nothing moved.
    GameMain::main->moveGeneratorPosition[{fromX, fromY}] = {toX, toY};
  }
  group.MoveEndGamePlay();  // At once, so that the next group may follow into the place that this one leaves.
  return seconds;
}

// ---- Turning

BoardPosition Turned(BoardPosition cell, const MapDataRotationSlot& group) {
  // The area has to be square for the result to stay inside it. With left 2, top 5 and size 3, the
  // top left cell (2, 5) has across 0 and up 2: clockwise it goes to (4, 5), the top right, and
  // otherwise to (2, 3), the bottom left.
  const SlotArea area = group.CurrentArea();
  const int across = cell.x - area.left;
  const int up = cell.y - BottomOf(area);
  return group.isClockwork ? BoardPosition(area.left + up, area.top - across)
                           : BoardPosition(RightOf(area) - up, BottomOf(area) + across);
}

// Gives the cells their new coordinates, in the cell table and in the sub-board's layers. Tunnels, like walls and
// generators, keep their places.
void Remap(const MapDataRotationSlot& group) {
  BoardManager& board = *BoardManager::main;
  MapBoardData& data = *board.boardData;
  // Positions in the area are both source and target, so the old state is read from copies; in
  // place, a cell would be overwritten before it had been moved on.
  const MapBoardData before = data;
  const auto cellsBefore = board.slots;
  for (const BoardPosition from : kAllPositions) {
    if (!group.CurrentArea().Contains(from.x, from.y)) continue;
    const BoardPosition to = Turned(from, group);
    data.slots[to] = before.slots[from];
    data.chips[to] = before.chips[from];
    data.blocks[to] = before.blocks[from];
    // A gap turns with the group: its null entry replaces whatever was at the target. For a real
    // cell, the table key and its own x and y must change together.
    Slot* cell = board.slots[CellKey(to.x, to.y)] = cellsBefore[CellKey(from.x, from.y)];
    if (!cell) continue;
    cell->x = to.x;
    cell->y = to.y;
  }
}

// In a turning group the generators belong to the positions, not to the cells.
void RefitGenerator(Slot* cell) {
  const MapBoardData& data = *BoardManager::main->boardData;
  cell->generator =
      data.dicGeneratorDropBlock.contains(cell->Cell()) || data.dicGeneratorSpecialDropBlock.contains(cell->Cell());
  // A generator that is no longer wanted is switched off rather than removed, so a later turn can
  // switch it on again.
  if (auto* generator = cell->Owner()->Get<SlotGenerator>()) {
    generator->SetEnabled(cell->generator);
  } else if (cell->generator) {
    cell->Owner()->Add<SlotGenerator>();
  }
}

// Draws the board's pictures under this object over the rest of the board, for as long as it lives.
class DrawnOnTop {
 public:
  explicit DrawnOnTop(const Object* root) {
    for (Graphic* graphic : root->GetAllInChildren<Graphic>(Search::IncludeInactive)) {
      // Pictures on other layers are neither raised nor recorded, so the destructor cannot pull
      // them down to the default layer.
      if (graphic->sortingLayer != GameMain::DefaultSortingLayerID) continue;
      graphic->sortingLayer = GameMain::GameEffectSortingLayerID;
      raised.emplace_back(graphic);
    }
  }
  DrawnOnTop(const DrawnOnTop&) = delete;
  DrawnOnTop& operator=(const DrawnOnTop&) = delete;
  ~DrawnOnTop() {
    for (Graphic* graphic : raised) {
      if (graphic) graphic->sortingLayer = GameMain::DefaultSortingLayerID;
    }
  }

 private:
  std::vector<Ref<Graphic>> raised;
};

// The pictures stay on top until this routine ends, by whichever exit, since onTop lives in its
// frame. The pivot is tested after the first wait because it may have been destroyed meanwhile.
Routine LiftAndTurn(Ref<Object> pivot, Cells cells, double degrees, double seconds) {
  const DrawnOnTop onTop(pivot);
  co_await Tween::Scale(pivot, kLiftedScale, kLiftSeconds).SetEase(Ease::OutBack);
  if (!pivot) co_return;
  for (const Slot* cell : cells) {
    // Each piece turns against the pivot over the same time, so it stays upright on the screen:
    // -90 and 90 add up to 0. Waiting for the pivot's turn below therefore covers these too.
    for (Object* piece : PiecesOn(cell)) Tween::Rotate(piece, -degrees, seconds);
  }
  co_await Tween::Rotate(pivot, degrees, seconds);
  co_await Tween::Scale(pivot, 1, kLiftSeconds).SetDelay(kBeforeLowering);
}

}  // namespace

// The leading edge comes first, so that each cell moves into a place that has been left.
std::vector<GameMain::FromToCoordinate> GameMain::GetMovingPathEachSlot(const MapDataMovingSlot& movingSlot) {
  const SlotArea from = movingSlot.CurrentArea();
  const SlotArea to = DestinationOf(movingSlot);
  std::vector<FromToCoordinate> path;
  for (int column = 0; column < from.width; ++column) {
    for (int row = 0; row < from.height; ++row) {
      // Each axis starts at the side towards which the group moves. Columns 0 to 2 going to 1 to 3
      // are listed as 2, 1, 0, giving 2 to 3, 1 to 2 and 0 to 1.
      const int x = to.left <= from.left ? from.left + column : RightOf(from) - column;
      const int y = to.top >= from.top ? from.top - row : BottomOf(from) + row;
      path.push_back({x, y, x + to.left - from.left, y + to.top - from.top});
    }
  }
  return path;
}

Routine GameMain::DoMoveBoard(bool firstMove) {
  co_await WaitFor(&GameMain::CanIWait);
  if (isGameResult) co_return;

  BoardHold hold(BoardHold::Kind::Moving, "board move");
  const Ref<BoardManager> board = BoardManager::main;
  // The shared pointer keeps the groups alive across the waits, even if the board takes other
  // data.
  const std::shared_ptr<MapBoardData> data = board->boardData;
  moveGeneratorPosition.clear();
  waitingTimeOfMoveBoard = 0;
  // The list order counts: a group can follow one that stands before it in the list, but one
  // further on is still in the way when the test is made.
  for (MapDataMovingSlot& group : data->listMovingSlot) {
    if (!(firstMove || group.IsTriggerOnGamePlay()) || !CanSlide(group)) continue;
    waitingTimeOfMoveBoard = std::max(waitingTimeOfMoveBoard, StartSliding(group));
  }

  if (!moveGeneratorPosition.empty()) {
    board->OffBoardOutline();
    co_await Seconds(waitingTimeOfMoveBoard);
    // The board may have been torn down during the wait, and SetDown needs slotGroup as the
    // parent.
    if (!board->slotGroup) co_return;
    // Groups that stayed are included; their cells are merely put where they already belong.
    for (MapDataMovingSlot& group : data->listMovingSlot) {
      std::ranges::for_each(CellsIn(group.CurrentArea()), SetDown);
      board->DrawMovingSlotOutlineEffect(group);
    }
    RefitBoard();
  }
  hold.Release();
  co_await WaitFor(&GameMain::CanIWait);
}

// This is no coroutine itself: the group is read at once, and only Pulse's routine runs on.
Routine GameMain::DoScaleMovingBoard(MapDataMovingSlot* movingSlot) {
  return Pulse(movingSlot->CurrentArea(), {movingSlot->startX, movingSlot->startY});
}

Routine GameMain::DoRotationBoard(bool firstMove) {
  co_await WaitFor(&GameMain::CanIWait);
  if (!isGameResult) {
    // The groups turn side by side, each in its own routine. They are taken by reference because
    // the routines keep the address and change the group itself.
    for (MapDataRotationSlot& group : BoardManager::main->boardData->listRotationSlot) {
      StartRoutine(firstMove && onFirstAction ? DoScaleRotationBoard(&group)
                                              : DoRotationBoardEachBoard(&group, firstMove));
    }
  }
  co_await WaitFor(&GameMain::CanIWait);
}

Routine GameMain::DoRotationBoardEachBoard(MapDataRotationSlot* rotationSlot, bool firstMove) {
  const Ref<BoardManager> board = BoardManager::main;
  const SlotArea area = rotationSlot->CurrentArea();
  if (!(firstMove || rotationSlot->IsTriggerOnGamePlay()) || !board || !board->slotGroup) co_return;
  if (!IsClearFor(*rotationSlot, area)) co_return;

  BoardHold hold(BoardHold::Kind::Moving, "board turn");
  SoundSFX::PlayCap(SFXIndex::GameBoardRotate);
  const Cells cells = CellsIn(area);
  // The midpoint of two opposite corner cells also serves even sizes: columns 2 to 5 give 3.5,
  // between two cells.
  const Vec3 middle = (CellOffset(area.left, area.top) + CellOffset(RightOf(area), BottomOf(area))) / 2;
  const Ref<Object> pivot = GatherUnder("rotation_center", middle, cells);
  // From here on the tables and coordinates show the finished turn while the picture is yet to
  // make it. SetDown later places the cells by these new coordinates.
  Remap(*rotationSlot);
  board->FadeBoardOutline(/*isFadeIn=*/false);
  const double degrees = rotationSlot->isClockwork ? -kQuarterTurn : kQuarterTurn;
  co_await LiftAndTurn(pivot, cells, degrees, RoationBoardAnimationDuration);
  if (!pivot) co_return;  // The board is gone.

  std::ranges::for_each(cells, SetDown);
  // Needs the coordinates from Remap, as it looks up generators by the cell's present position.
  std::ranges::for_each(cells, RefitGenerator);
  Destroy(pivot);
  board->DrawRotationSlotOutlineEffect(*rotationSlot);
  rotationSlot->MoveEndGamePlay();
  RefitBoard();
  co_await Seconds(kAfterTurning);
  hold.Release();
}

Routine GameMain::DoScaleRotationBoard(MapDataRotationSlot* rotationSlot) {
  return Pulse(rotationSlot->CurrentArea(), {rotationSlot->centerX, rotationSlot->centerY});
}

}  // namespace trellway
