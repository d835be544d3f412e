// OreoCracker: the cracker, which cannot be crushed and is collected as soon as it enters an end cell.
#pragma once

#include "chips/bring_down_chip.h"

namespace trellway {

class OreoCracker : public DeliveredChip {
 public:
  OreoCracker() : DeliveredChip(ChipType::OreoCracker) {}

 private:
  Routine Collect() override;
};

}  // namespace trellway
