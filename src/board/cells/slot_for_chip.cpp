/*
 * Ties a chip to its cell and finds the match that the chip forms there. SetChip keeps the chip's
 * link, the cell's link and the sub-board's grid in step, also for the cell that the chip leaves.
 * MatchAnaliz measures four arms from the cell and counts those lines that are long enough.
 */
#include "board/cells/slot_for_chip.h"

#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/chip.h"

namespace trellway {
namespace {

// What the sub-board's chip grid holds for a bring-down object.
constexpr int kBringDownGridValue = 2;

struct Arm {
  int length = 0;
  int potential = 0;
};

// The chips of one colour that follow `from` in a straight line. Walls do not end it.
Arm MeasureArm(const BoardManager& board, BoardPosition from, BoardPosition step, int color) {
  Arm arm;
  // The walk starts one step away, so the chip in the middle is not counted. A missing cell, an
  // empty one, another colour or a chip that cannot be crushed or matched ends it.
  for (BoardPosition at = from + step;; at = at + step) {
    const Slot* cell = board.GetSlot(at);
    const Chip* chip = cell ? cell->GetChip() : nullptr;
    if (!chip || chip->id != color || !cell->canBeCrush || !chip->IsMatchable()) return arm;
    ++arm.length;
    arm.potential += chip->GetPotential();
  }
}

void CountLine(Solution& match, const Arm& one, const Arm& other) {
  const int cells = one.length + other.length + 1;
  // The middle chip is already in the count. Arms of 2 and 1 make a line of 4 cells, which adds 3
  // and one itemBlock41Count.
  match.count += cells - 1;
  match.potential += one.potential + other.potential;
  if (cells == 4) ++match.itemBlock41Count;
  if (cells >= 5) ++match.itemBlock51Count;
}

}  // namespace

void SlotForChip::Awake() { slot = Owner()->Get<Slot>(); }

Slot* SlotForChip::operator[](Side side) const { return slot->nearSlot[side]; }

void SlotForChip::SetChip(Chip* newChip) {
  // Null is ignored here; a cell is emptied through Slot::SetChip.
  if (!newChip) return;
  // The old chip lets go first, so that one still being crushed cannot empty the cell under its successor.
  if (chip) chip->parentSlot = nullptr;
  chip = newChip;
  if (newChip->Owner()->Parent()) newChip->Owner()->SetParent(Owner());
  // The old cell is found through parentSlot, so it must be emptied before that link changes.
  // Setting a chip on its own cell again skips this step.
  if (newChip->parentSlot && newChip->parentSlot != this) newChip->parentSlot->slot->SetChip(nullptr);
  newChip->parentSlot = this;
  BoardManager::main->boardData->chips[slot->Cell()] =
      newChip->chipType == ChipType::BringDown ? kBringDownGridValue : newChip->id;
}

std::optional<Solution> SlotForChip::MatchAnaliz() const {
  const Chip* own = chip;
  if (!own || !own->HasColor() || own->IsMuteki()) return std::nullopt;

  const BoardManager& board = *BoardManager::main;
  const BoardPosition cell = slot->Cell();
  const Arm right = MeasureArm(board, cell, {1, 0}, own->id);
  const Arm left = MeasureArm(board, cell, {-1, 0}, own->id);
  const Arm up = MeasureArm(board, cell, {0, 1}, own->id);
  const Arm down = MeasureArm(board, cell, {0, -1}, own->id);
  // Two neighbours and the chip itself make the shortest line, three cells.
  const bool h = left.length + right.length >= 2;
  const bool v = down.length + up.length >= 2;
  if ((!h && !v) || !own->IsMatchable()) return std::nullopt;

  // With 2 to the left, 2 up and 1 down, the count is 1 + 2 + 3 = 6, with one itemBlock33Count for
  // the crossing and one itemBlock41Count for the column of 4. An arm in a line that is too short
  // is still recorded but adds nothing to the count.
  Solution match{.x = cell.x,
                 .y = cell.y,
                 .color = own->id,
                 .h = h,
                 .v = v,
                 .negH = left.length,
                 .posH = right.length,
                 .negV = down.length,
                 .posV = up.length,
                 .count = 1,
                 .potential = own->GetPotential(),
                 .itemBlock33Count = h && v ? 1 : 0};
  if (h) CountLine(match, left, right);
  if (v) CountLine(match, down, up);
  return match;
}

}  // namespace trellway
