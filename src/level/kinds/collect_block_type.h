// What a collect goal can count.
#pragma once

namespace trellway {

// Numbers the goals from NormalRed at 0, so Null at -1 is never a valid index and Max equals the
// number of real kinds, as long as new ones go in before it.
enum class CollectBlockType {
  Null = -1,
  NormalRed,
  NormalOrange,
  NormalYellow,
  NormalGreen,
  NormalBlue,
  NormalPurple,
  RescueGingerMan,
  BringDown,
  RockCandy,
  Crow,
  RescueFriend,
  Crunky,
  ChocolateJail,
  Jelly,
  Chameleon,
  PastryBag,
  MagicalCrow,
  MakeSimpleBomb,
  MakeHBomb,
  MakeVBomb,
  MakeCandyChip,
  MakeRainbowChip,
  DiggingCandy,
  TrellwayConnect,
  DiggingTreasure_G3,
  DiggingTreasure_G2,
  DiggingTreasure_G1,
  OreoCracker,
  CarbonatedDrink,
  PocketCandy,
  NumberChocolate,
  Max,
};

}  // namespace trellway
