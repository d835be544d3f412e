// CellContents: the chip and block of a cell on their way to another cell.
#pragma once

#include "engine/math.h"
#include "engine/motion/ease.h"

namespace trellway {

class BlockInterface;
class Chip;
class Slot;

// Not to be kept across a wait.
struct CellContents {
  // Leaves the cell empty. Lift from every cell of a chain before putting anything down.
  static CellContents LiftFrom(Slot* cell);
  static CellContents Of(const Slot* cell);

  // They stay where they are on the screen.
  void PutInto(Slot* cell) const;
  // Both measured from the centre of the cell that they are in.
  void PlaceAt(const Vec3& offset) const;
  void SlideToCentre(double seconds, Ease ease = Ease::OutQuad) const;

  Chip* chip = nullptr;
  BlockInterface* block = nullptr;
  bool gravity = true;
};

}  // namespace trellway
