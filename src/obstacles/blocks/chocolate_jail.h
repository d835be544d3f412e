// ChocolateJail: bars over a candy, broken by a match or a blast that takes in that candy.
#pragma once

#include "obstacles/obstacle.h"

namespace trellway {

class ChocolateJail : public ChipCover {
 public:
  ChocolateJail() : ChipCover({.hammer = true, .candyPack = true}) { aniType = IdleAnimationType::ChocolateJail; }

  void BlockCrush(int fromCrushId, int subId) override;
};

}  // namespace trellway
