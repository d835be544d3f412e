// CandyFactory: a jam jar that fills as it is hit. Once GameMain opens its gate, a full one recolours candies.
#pragma once

#include <vector>

#include "obstacles/obstacle.h"

namespace trellway {

enum class BoosterType;

class CandyFactory : public Obstacle {
 public:
  CandyFactory() : Obstacle({.hammer = true, .nearSlot = true}) {}

  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;
  // The hits that it still needs to be full.
  int PresentLevel() const override { return std::max(0, needCreateCandyCount); }
  void OnDestroy() override;

  void CrushedByNearSlot();
  // The hammer and the candy pack make it throw at once, and twice as much.
  void SpewCandyByBooster(BoosterType boosterType);
  Routine SpreadJam(bool isExplode, bool beInterval);
  Routine ThrowJamDrop(Ref<Slot> targetSlot);

  int SpewCandyID = 5;
  int CreateCount = 3;
  int SpewCandyCount = 3;
  int needCreateCandyCount = 0;
  bool completeBombCandyFactory = true;  // Clear while it waits to throw, or throws.

 private:
  Routine ThrowJam(int drops, bool beInterval);

  std::vector<Ref<Object>> listObjDropEffect;
};

}  // namespace trellway
