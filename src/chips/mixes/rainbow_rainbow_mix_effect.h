// RainbowRainbowMixEffect: two rainbow bombs, which crush the whole board in growing rings.
#pragma once

#include "chips/mixes/bomb_mix_effect.h"
#include "session/busy_hold.h"

namespace trellway {

class RainbowRainbowMixEffect : public BombMixEffect {
 public:
  void StartMixEffect() override { StartRoutine(MixEffect()); }
  // The rings with no build-up, and one more hit on the mix's own cell.
  void StartMixEffectRoundCrush() { StartRoutine(RoundCrushMixEffect()); }
  // The candy pack booster's rings; it has put this object into the tapped cell.
  Routine BoosterKingCandyEffect();

 private:
  using CellAction = void (*)(Slot* cell);

  Routine MixEffect();
  Routine RoundCrushMixEffect();
  // The drops stay locked until the rings have ended.
  Blast BeginRings(BusyHold& dropLock);
  Routine CrushRings(Blast blast, CellAction afterCrush);
  void ShowShockWave() const;
  void EndRings(BusyHold& dropLock);
  static void ProcessWorkingBlock(Slot* targetSlot);
};

}  // namespace trellway
