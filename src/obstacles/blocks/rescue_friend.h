// RescueFriend: a gingerbread friend in a bubble, whom only the milk flood can free.
#pragma once

#include "obstacles/obstacle.h"

namespace trellway {

class RescueFriend : public Obstacle {
 public:
  RescueFriend() : Obstacle({}) { aniType = IdleAnimationType::GingermanUnderTile; }

  void Initialize() override;
  // Only the first call counts.
  void Rescue();

 private:
  Routine FlyHome();
};

}  // namespace trellway
