// Finding cells, linking them and moving them.
#include "board/manager/board_manager.h"

#include "board/cells/slot.h"
#include "board/cells/slot_gravity.h"
#include "board/cells/wall.h"
#include "engine/motion/tween.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

constexpr double kPulseScale = 1.2;
constexpr double kPulseSeconds = 0.24;
constexpr double kPulseHoldSeconds = 0.5;

// The closed sides of tunnels 1 to 6.
constexpr std::array<std::array<Side, 2>, 6> kTunnelSides = {{
    {Side::Top, Side::Bottom},
    {Side::Left, Side::Right},
    {Side::Top, Side::Right},
    {Side::Top, Side::Left},
    {Side::Left, Side::Bottom},
    {Side::Right, Side::Bottom},
}};

}  // namespace

Slot* BoardManager::GetNearSlot(int x, int y, Side side) const {
  return GetSlot(BoardPosition(x, y) + Utils::SideOffset(side));
}

Slot* BoardManager::GetSlotFromSlotPosition(int x, int y) const {
  for (Slot* cell : Cells()) {
    if (cell->x == x && cell->y == y) return cell;
  }
  return nullptr;
}

BlockInterface* BoardManager::GetBlock(int x, int y) const {
  const Slot* cell = GetSlot(x, y);
  return cell ? cell->GetBlock() : nullptr;
}

Chip* BoardManager::GetChip(int x, int y) const {
  const Slot* cell = GetSlot(x, y);
  return cell ? cell->GetChip() : nullptr;
}

Vec3 BoardManager::GetSlotPosition(int x, int y) const { return slotGroup->Position() + CellOffset(x, y); }

// Rows are tested before columns, so the corner (0, 0) gives Bottom, not Left.
Side BoardManager::GetGateDirection(int x, int y) {
  if (y == 0) return Side::Bottom;
  if (y == height - 1) return Side::Top;
  return x == 0 ? Side::Left : Side::Right;
}

// Links come first because tunnels and walls cut into them, and the slide check last because it
// reads the links that remain.
void BoardManager::RefreshNearSlots() {
  for (Slot* cell : Cells()) cell->LinkNeighbours();
  RefreshTunnelWall();
  RefreshWall();
  SlotGravity::Reshading();
}

void BoardManager::RefreshTunnelWall() {
  for (Slot* cell : Cells()) {
    const int tunnel = boardData->tunnel[cell->Cell()];
    if (tunnel == 0) continue;
    for (const Side side : Utils::slantedSides) cell->SetWall(side);
    // Values from 1 to 6 close two straight sides as well: 3 picks entry 2, Top and Right. Any
    // other non-zero value closes the diagonals alone.
    if (tunnel < 1 || tunnel > std::ssize(kTunnelSides)) continue;
    for (const Side side : kTunnelSides[tunnel - 1]) cell->SetWall(side);
  }
}

void BoardManager::RefreshWall() {
  for (Wall* wall : listWall) {
    if (wall) wall->Initialize();
  }
  // Initialize may have destroyed its wall, so dead entries are swept out after the loop and not
  // during it.
  std::erase_if(listWall, [](const Ref<Wall>& wall) { return !wall; });
}

double BoardManager::MoveSlot(int fromX, int fromY, int targetX, int targetY, double movingTime, Ease easeType) {
  Slot* cell = GetSlot(fromX, fromY);
  // IsInvalidCoordi is true on the board, so this refuses a missing cell or a target off the
  // board; the time then comes back unchanged.
  if (!cell || !IsInvalidCoordi(targetX, targetY)) return movingTime;
  // Clearing before writing keeps the cell when source and target are the same. Whatever the
  // target entry held is overwritten, so a cell that stands there has to be moved first if GetSlot
  // is still to find it.
  slots[CellKey(fromX, fromY)] = nullptr;
  slots[CellKey(targetX, targetY)] = cell;

  const auto carry = [&]<class T>(Grid<T>& grid) { grid(targetX, targetY) = std::exchange(grid(fromX, fromY), T{}); };
  carry(boardData->slots);
  carry(boardData->chips);
  carry(boardData->blocks);
  carry(boardData->tunnel);
  boardData->safeObsSlot(targetX, targetY) = boardData->safeObsSlot(fromX, fromY);
  cell->x = targetX;
  cell->y = targetY;

  // In the slot group's own space, because the opening zoom may still be scaling it.
  const Vec3 target = CellOffset(targetX, targetY);
  // The time grows with the cube root of the distance: one cell takes movingTime, eight cells take
  // twice that, and a cell already in place takes none.
  const double duration = movingTime * std::cbrt(glm::distance(cell->Owner()->LocalPosition(), target) / kCellSize);
  Tween::LocalMove(cell->Owner(), target, duration).SetEase(easeType);
  // The tunnel goes along with the cell that carries it, and so does its picture.
  if (Object* tunnel = slotGroup->Find(TunnelPictureName({fromX, fromY}))) {
    // Renamed at once, so a further move from the new position finds the picture.
    tunnel->SetName(TunnelPictureName({targetX, targetY}));
    Tween::LocalMove(tunnel, target, duration).SetEase(easeType);
  }
  return duration;
}

// Grows to 1.2, holds and shrinks back, 0.98 seconds in all; it ends at scale 1 whatever the scale
// was before.
Routine BoardManager::TweenScaleSlot(Ref<Object> object, Ease easeType) {
  co_await Tween::Scale(object, kPulseScale, kPulseSeconds).SetEase(easeType);
  co_await Seconds(kPulseHoldSeconds);
  co_await Tween::Scale(object, 1, kPulseSeconds).SetEase(easeType);
}

}  // namespace trellway
