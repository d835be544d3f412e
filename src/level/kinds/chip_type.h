// The kinds of chips.
#pragma once

namespace trellway {

enum class ChipType {
  None,
  SimpleChip,
  BringDown,
  SimpleBomb,
  RainbowBomb,
  CrossBomb,
  HBomb,
  VBomb,
  DiagonalRBomb,
  DiagonalLBomb,
  MouseChip,
  CandyChip,
  ChamelonChip,  // Level data only: on the board a chameleon is a SimpleChip.
  OreoCracker,
  NumberChocolate,
  Empty,  // Level data only: a cell that starts without a chip.
};

}  // namespace trellway
