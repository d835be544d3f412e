// MilkCarton: each hit raises the milk by a row; when that reaches the cow bells, the cartons go and crackers come.
#pragma once

#include "obstacles/obstacle.h"

namespace trellway {

class MilkCarton : public Obstacle {
 public:
  MilkCarton() : Obstacle({.hammer = true, .candyPack = true}) {}

  void BlockCrush(int fromCrushId, int subId) override;
  void DestroyMilkCarton();
};

}  // namespace trellway
