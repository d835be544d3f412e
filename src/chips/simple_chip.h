// SimpleChip: the ordinary candy, which may also be a chameleon or carry extra moves.
#pragma once

#include "chips/chip.h"

namespace trellway {

enum class SimpleChipSubType { None, Chameleon };

class SimpleChip : public Chip {
 public:
  SimpleChip() { chipType = ChipType::SimpleChip; }

  void OnDespawned() override;
  void ShowCreateEffect() override;
  Routine DestroyChipFunction() override;

  void SetPowerupChameleon();
  // A chameleon changes its colour; any other chip does nothing.
  virtual void DoDynamic();
  // Refills call it on every new chip; this game hangs no challenge token on them.
  void AttachOCCToken() {}

  SimpleChipSubType subType = SimpleChipSubType::None;
  bool increaseMoveCount = false;

 private:
  Routine ChangeColor();

  Ref<Object> ObjChameleonIdle;
};

}  // namespace trellway
