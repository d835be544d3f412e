// The specials that level data and generators can put on a cell.
#pragma once

namespace trellway {

enum class Powerup {
  None,
  SimpleBomb,
  CrossBomb,
  RainbowBomb,
  ColorHBomb,
  ColorVBomb,
  ColorDiagonalRBomb,
  ColorDiagonalLBomb,
  ColorRandomLineBomb,
  Plus5Move,
  CandyChip,
  BringDownObject,
  Chameleon,
  OreoCracker,
};

}  // namespace trellway
