// The two boosters that set off a line bomb in the tapped cell.
#pragma once

#include "session/boosters/targeted_booster.h"

namespace trellway {

class BoosterLineBomb : public TargetedBooster {
 protected:
  BoosterLineBomb(BoosterType kind, std::string guideKey)
      : TargetedBooster(kind, std::move(guideKey), SFXIndex::GameItemButtonClickCandyBomb) {}

 private:
  Routine Strike(Ref<Slot> slot) override;
};

class BoosterHBomb : public BoosterLineBomb {
 public:
  BoosterHBomb() : BoosterLineBomb(BoosterType::HBomb, "BOOSTER_GUIDE_HBOMB") {}
};

class BoosterVBomb : public BoosterLineBomb {
 public:
  BoosterVBomb() : BoosterLineBomb(BoosterType::VBomb, "BOOSTER_GUIDE_VBOMB") {}
};

}  // namespace trellway
