// Crunky: the crunchy block, which loses one of up to three levels to each match beside it.
#pragma once

#include "obstacles/obstacle.h"

namespace trellway {

class Crunky : public Obstacle {
 public:
  Crunky() : Obstacle({.hammer = true, .candyPack = true, .nearSlot = true}) {}

  void BlockCrush(int fromCrushId, int subId) override;
  int PresentLevel() const override { return level; }

  int level = 1;
};

}  // namespace trellway
