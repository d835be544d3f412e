// LargeCandyMixEffect: two candy chips, which roll across the board as one candy three cells wide.
#pragma once

#include "chips/mixes/rolling_candy.h"

namespace trellway {

class LargeCandyMixEffect : public RollingCandy {
 public:
  // Starts from its cell. The two cells it came from get their gravity back once it has formed.
  void Rolling(Side sideDirection, Slot* holdingSlotA, Slot* holdingSlotB);

 private:
  void BeginFromSwap(Side swapDirection, Slot* cell, Slot* from) override { Rolling(swapDirection, cell, from); }
  Routine Roll(Blast blast, Side direction, Ref<Slot> holdingSlotA, Ref<Slot> holdingSlotB);
  void CrushFront(Blast& blast, Side direction);
  Routine Finish(Blast blast, bool crushesSquare);
};

}  // namespace trellway
