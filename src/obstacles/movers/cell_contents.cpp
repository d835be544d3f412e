/*
 * Carries a cell's chip, block and gravity flag as one bundle, so that a mover can lift many cells
 * before refilling them. PlaceAt and SlideToCentre then animate the contents relative to their new
 * parent.
 */
#include "obstacles/movers/cell_contents.h"

#include "board/cells/slot.h"
#include "chips/chip.h"
#include "engine/motion/tween.h"
#include "obstacles/obstacle.h"

namespace trellway {

CellContents CellContents::Of(const Slot* cell) { return {cell->GetChip(), cell->GetBlock(), cell->gravity}; }

CellContents CellContents::LiftFrom(Slot* cell) {
  const CellContents contents = Of(cell);
  if (contents.chip) contents.chip->ParentRemove();
  // A cover lets go while the cell is still filled; PutInto mirrors this by calling Hold last,
  // once slot, chip and block are set.
  if (auto* cover = dynamic_cast<ChipCover*>(contents.block)) cover->LetGo();
  cell->SetChip(nullptr);
  cell->SetBlock(nullptr);
  // The emptied cell falls back to gravity on, while its former flag travels with the contents.
  cell->gravity = true;
  return contents;
}

void CellContents::PutInto(Slot* cell) const {
  if (block) block->slot = cell;
  cell->SetChip(chip);
  cell->SetBlock(block);
  cell->gravity = gravity;
  if (auto* cover = dynamic_cast<ChipCover*>(block)) cover->Hold();
}

void CellContents::PlaceAt(const Vec3& offset) const {
  if (chip) chip->Owner()->SetLocalPosition(offset);
  if (block) block->Owner()->SetLocalPosition(offset);
}

void CellContents::SlideToCentre(double seconds, Ease ease) const {
  if (chip) Tween::LocalMove(chip->Owner(), {}, seconds).SetEase(ease);
  if (block) Tween::LocalMove(block->Owner(), {}, seconds).SetEase(ease);
}

}  // namespace trellway
