// BringDownChip: the object that cannot be crushed and is collected once it rests on an end cell.
#pragma once

#include "chips/chip.h"

namespace trellway {

enum class BringDownSpriteType { Hat, Bag, Shoes };

// What it shares with the cracker.
class DeliveredChip : public Chip {
 public:
  void Update() override;

 protected:
  explicit DeliveredChip(ChipType type) {
    chipType = type;
    destroyable = false;
  }

  virtual bool HasArrived() const;
  virtual Routine Collect() = 0;
};

class BringDownChip : public DeliveredChip {
 public:
  BringDownChip() : DeliveredChip(ChipType::BringDown) {}

  BringDownSpriteType spriteType = BringDownSpriteType::Bag;

 private:
  bool HasArrived() const override { return !IsFalling() && DeliveredChip::HasArrived(); }
  Routine Collect() override;
};

}  // namespace trellway
