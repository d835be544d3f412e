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
  // Gives its cell to the mix that clears the colour; with no colour, that takes the most frequent one.
  void ClearColor(int colorId);
};

}  // namespace trellway
