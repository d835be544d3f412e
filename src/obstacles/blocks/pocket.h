// Pocket: catches the candies that are rolled into it, and sends them to the goal.
#pragma once

#include "level/kinds/side.h"
#include "obstacles/obstacle.h"

namespace trellway {

class Pocket : public Obstacle {
 public:
  Pocket() : Obstacle({.hammer = true, .candyPack = true, .nearSlot = true}) { blockType = IBlockType::Pocket; }

  // One candy, which was rolling towards that side.
  void GoalIn(Side direction) { StartRoutine(Catch(direction)); }

 private:
  Routine Catch(Side direction);
};

}  // namespace trellway
