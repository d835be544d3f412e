// RainbowBomb: the colourless special that clears one whole colour.
#pragma once

#include "chips/chip.h"

namespace trellway {

class RainbowBomb : public Chip {
 public:
  RainbowBomb() {
    chipType = ChipType::RainbowBomb;
    aniType = IdleAnimationType::Rainbow;
  }

  void ShowCreateEffect() override;

 private:
  // Gives its cell to the mix that clears the colour of what crushed it.
  void TakeCrush(int fromCrushId, Side crushDir) override;
};

}  // namespace trellway
