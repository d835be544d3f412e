// CandyChip: the colourless special that rolls away when it is hit or swiped.
#pragma once

#include "chips/chip.h"

namespace trellway {

class CandyChip : public Chip {
 public:
  CandyChip() {
    chipType = ChipType::CandyChip;
    aniType = IdleAnimationType::SmallCandy;
  }

  void ShowCreateEffect() override;
  // Leaves the board with no effect, sound, score or goal count.
  void CrushCandyChip();
  // Gives its cell to a small candy that rolls towards `side`.
  void RollTowards(Side side);

 private:
  // Rolls across the line of the crush.
  void TakeCrush(int fromCrushId, Side crushDir) override;
};

}  // namespace trellway
