// BoosterCandyPack: drops a pack on the tapped cell, whose giant candy clears the whole board in growing rings.
#pragma once

#include "session/boosters/targeted_booster.h"

namespace trellway {

class BoosterCandyPack : public TargetedBooster {
 public:
  BoosterCandyPack();

 private:
  Routine Strike(Ref<Slot> slot) override;

  Template prefabCandyPack = "Eff_item_candypack_bomb";
};

}  // namespace trellway
