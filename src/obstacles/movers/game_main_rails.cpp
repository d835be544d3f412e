// Rail loops: everything on a loop advances one cell.
#include <algorithm>
#include <set>

#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "obstacles/board_hold.h"
#include "obstacles/movers/cell_contents.h"
#include "session/game_main.h"

namespace trellway {
namespace {

// The side from which a rail piece is entered.
Side EntrySide(int railImage) {
  using enum Side;
  constexpr std::array kFromImageOne{Left, Right, Top, Bottom, Bottom, Left, Top, Right, Right, Top, Left, Bottom};
  return railImage >= 1 && railImage <= std::ssize(kFromImageOne) ? kFromImageOne[railImage - 1] : Null;
}

// The loop that the rail from this cell runs into; none when it comes to an end.
std::vector<Slot*> LoopFrom(Slot* start) {
  std::vector<Slot*> path;
  for (Slot* cell = start; cell; cell = cell->railNextSlot) {
    if (const auto again = std::ranges::find(path, cell); again != path.end()) return {again, path.end()};
    path.push_back(cell);
  }
  return {};
}

void Advance(const std::vector<Slot*>& loop, double seconds) {
  std::vector<CellContents> carried;
  carried.reserve(loop.size());
  for (Slot* cell : loop) carried.push_back(CellContents::LiftFrom(cell));

  for (std::size_t i = 0; i < loop.size(); ++i) {
    const Slot* from = loop[i];
    Slot* to = from->railNextSlot;
    carried[i].PutInto(to);
    if (std::abs(from->x - to->x) + std::abs(from->y - to->y) > 1) {
      carried[i].PlaceAt(SideVector(EntrySide(BoardManager::main->boardData->railImage[to->Cell()])) * kCellSize);
    }
    carried[i].SlideToCentre(seconds);
  }
}

void AdvanceEveryLoop(double seconds) {
  std::set<BoardPosition> moved;
  for (Slot* start : BoardManager::main->listRailStartSlot) {
    const std::vector<Slot*> loop = LoopFrom(start);
    if (loop.empty() || moved.contains(loop.front()->Cell())) continue;  // Several rails may feed one loop.
    for (const Slot* cell : loop) moved.insert(cell->Cell());
    Advance(loop, seconds);
  }
}

}  // namespace

Routine GameMain::DoMoveRailBoard() {
  co_await WaitFor(&GameMain::CanIWait);
  BoardHold hold(BoardHold::Kind::Moving, "rail move");
  AdvanceEveryLoop(MoveRailAnimationDuration);
  co_await Seconds(MoveRailAnimationDuration);
  co_await NextFrame();  // A chip that is a hair short of its centre would start to fall.
  hold.Release();
  co_await WaitFor(&GameMain::CanIWait);
}

}  // namespace trellway
