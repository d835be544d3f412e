/*
 * Gives specials and mixes a common way to crush the cells around a centre. A Blast copies what it
 * needs from its first cell, Towards finds the next ones, and Crush sends each to
 * BoardManager::SlotCrush with the same colours and the current jelly flag.
 */
#include "chips/blast.h"

#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "engine/draw/camera.h"
#include "engine/motion/tween.h"
#include "engine/random.h"
#include "shell/util/utils.h"

namespace trellway {

Side FindRollingDirection(int x, int y) {
  if (x == 0 && y == 0) return Side::Null;
  // (2, -3) goes to Bottom, (2, 2) by a coin toss to Right or Top.
  const bool isLevel = std::abs(x) == std::abs(y) ? Random::Range(0, 2) == 0 : std::abs(x) > std::abs(y);
  if (isLevel) return x > 0 ? Side::Right : Side::Left;
  return y > 0 ? Side::Top : Side::Bottom;
}

Blast::Blast(const Slot* cell, int colorId, int otherColorId)
    : centre(cell->Cell()), fromCrushId(colorId), subId(otherColorId), paintsJelly(cell->IsPaintedJelly) {}

BoardPosition Blast::Towards(Side side, int steps) const {
  const BoardPosition step = Utils::SideOffset(side);
  return centre + BoardPosition(step.x * steps, step.y * steps);
}

// The flag is set here and not cleared again. Crush passes its value at that moment, so this has
// to come first if the painted cell itself is to count.
void Blast::PickUpJelly(BoardPosition cell) {
  const Slot* slot = BoardManager::main->GetSlot(cell);
  if (slot && slot->IsPaintedJelly) paintsJelly = true;
}

bool Blast::Crush(BoardPosition cell, Side direction) const {
  if (!MapBoardData::Contains(cell.x, cell.y)) return false;
  BoardManager::main->SlotCrush(cell.x, cell.y,
                                {.scoreType = scoreType,
                                 .fromCrushId = fromCrushId,
                                 .crushDir = direction,
                                 .doPaintJelly = paintsJelly,
                                 .subId = subId});
  // True means a position on the board, not that a chip was there to crush.
  return true;
}

void Blast::HitCentre(ScoreType finishType) const {
  BoardManager::main->SlotCrush(centre.x, centre.y, {.scoreType = finishType, .includeCrushChip = false});
}

void ShakeBoard(double seconds, double strength) {
  if (const Camera* camera = Camera::Main()) Tween::ShakePosition(camera->Owner(), seconds, strength);
}

}  // namespace trellway
