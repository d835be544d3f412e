// SimpleBomb: the area bomb, which crushes a diamond of thirteen cells.
#pragma once

#include "chips/chip.h"

namespace trellway {

class SimpleBomb : public Chip {
 public:
  SimpleBomb() {
    chipType = ChipType::SimpleBomb;
    aniType = IdleAnimationType::SimpleBomb;
  }

  void ShowCreateEffect() override;
  Routine DestroyChipFunction() override;
};

}  // namespace trellway
