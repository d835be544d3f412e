// SmallCandyMixEffect: the small candy, which rolls in a straight line and crushes every cell it enters.
#pragma once

#include "chips/mixes/rolling_candy.h"

namespace trellway {

class SmallCandyMixEffect : public RollingCandy {
 public:
  // Starts from its cell. On a diagonal it stops where it is.
  void Rolling(Side sideDirection);
  // The start of a mix of the candy with another special.
  virtual void CreateMix(Side sideDirection) { StartRoutine(WaitCreateMix(0, sideDirection)); }

 protected:
  // Holds the board still for a while, and then rolls.
  Routine WaitCreateMix(double waitTime, Side sideDirection);
  virtual void AfterRollingObjectCreate() {}
  // Bursts the candy that is seen.
  virtual void RemoveEffect();
  // Frees the trampled cells and returns the mix to its pool.
  virtual void EndRolling();

  Ref<Slot> lastPositionSlot;

 private:
  void BeginFromSwap(Side swapDirection, Slot* cell, Slot* from) override;
  Routine Roll(Blast blast, Side direction, Ref<Slot> current);
  void PauseBehind(Slot* cell, bool untilTheEnd);
  void StopAt(Slot* cell);
  Routine ChangeLargeCandy(Side sideDirection, Ref<Slot> toSlot, Ref<Slot> fromSlot);
};

}  // namespace trellway
