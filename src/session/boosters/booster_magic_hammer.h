// BoosterMagicHammer: hits the one chip or block that the player taps.
#pragma once

#include "engine/per_run.h"
#include "session/boosters/targeted_booster.h"

namespace trellway {

class BoosterMagicHammer : public TargetedBooster {
 public:
  BoosterMagicHammer();

  // The back key leaves the hammer armed.
  void Update() override {}
  void OnDisable() override { isMagicHammerUsing = false; }

  // From arming to the end of the blow. Pastry bags and slimes then wait for the hammer's own kind of hit.
  static inline PerRun<bool> isMagicHammerUsing;

 private:
  Routine Select() override;
  bool CheckCanCrush(const Slot* slot) const override;
  Routine Strike(Ref<Slot> slot) override;

  Template prefabHammer = "Eff_item_hammer";
};

}  // namespace trellway
