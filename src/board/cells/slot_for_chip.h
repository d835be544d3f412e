// SlotForChip: the part of a cell that holds its chip and looks for a match through it.
#pragma once

#include <optional>

#include "board/match/solution.h"
#include "engine/scene/component.h"
#include "level/kinds/side.h"

namespace trellway {

class Chip;
class Slot;

class SlotForChip : public Component {
 public:
  // Takes the chip from whichever holder had it; null is ignored. The chip travels here by itself.
  void SetChip(Chip* newChip);
  Chip* GetChip() const { return chip; }
  // The cell's linked neighbour on that side, or null.
  Slot* operator[](Side side) const;

  // The match that runs through this cell, if any. Changes nothing.
  std::optional<Solution> MatchAnaliz() const;

  void Awake() override;

  Ref<Chip> chip;
  Ref<Slot> slot;
};

}  // namespace trellway
