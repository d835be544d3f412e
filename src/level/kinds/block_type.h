// The kinds of blocks that a cell can hold.
#pragma once

namespace trellway {

// Gives the block kinds consecutive integers in the order of declaration, with None at 0, and the
// functions below do distance and range arithmetic on those integers. Reordering a family, or
// putting another kind in the middle of it, changes what its distances mean. For example,
// Crunky_HP3 - Crunky_HP1 is 2 because just Crunky_HP2 lies between them.
enum class IBlockType {
  None,
  ChocolateJail,
  FruitsBox,
  CandyFactory_1,
  CandyFactory_2,
  CandyFactory_3,
  CandyFactory_4,
  CandyFactory_5,
  CandyFactory_6,
  Crunky_HP1,
  Crunky_HP2,
  Crunky_HP3,
  Mouse,
  MouseBlockEnd,
  Weed,
  RescueFriend,
  Crow,
  MagicalCrow,
  PastryBag,
  Ribbon,
  DiggingBlock,
  Digging_HP1,
  Digging_HP2,
  Digging_HP3,
  Digging_HP1_Collect,
  Digging_HP2_Collect,
  Digging_HP3_Collect,
  Digging_HP1_Bomb1,
  Digging_HP2_Bomb1,
  Digging_HP3_Bomb1,
  Digging_HP1_Bomb2,
  Digging_HP2_Bomb2,
  Digging_HP3_Bomb2,
  Digging_HP1_Bomb3,
  Digging_HP2_Bomb3,
  Digging_HP3_Bomb3,
  GreenSlime,
  GreenSlimeChild,
  DiggingBlank,
  MilkCarton,
  Pocket,
  Yarn,
  Digging_HP1_Treasure_G1,
  Digging_HP2_Treasure_G1,
  Digging_HP3_Treasure_G1,
  Digging_HP1_Treasure_G2,
  Digging_HP2_Treasure_G2,
  Digging_HP3_Treasure_G2,
  Digging_HP1_Treasure_G3,
  Digging_HP2_Treasure_G3,
  Digging_HP3_Treasure_G3,
  SpriteDrink_1_HP1,
  SpriteDrink_1_HP2,
  SpriteDrink_1_HP3,
  SpriteDrink_2_HP1,
  SpriteDrink_2_HP2,
  SpriteDrink_2_HP3,
  SpriteDrink_3_HP1,
  SpriteDrink_3_HP2,
  SpriteDrink_3_HP3,
  SpriteDrink_4_HP1,
  SpriteDrink_4_HP2,
  SpriteDrink_4_HP3,
  SpriteDrink_5_HP1,
  SpriteDrink_5_HP2,
  SpriteDrink_5_HP3,
  SpriteDrink_6_HP1,
  SpriteDrink_6_HP2,
  SpriteDrink_6_HP3,
  NumberChocolate,
  NumberChocolate_1,
  NumberChocolate_2,
  NumberChocolate_3,
  NumberChocolate_4,
  NumberChocolate_5,
  NumberChocolate_6,
};

// The kinds of one family lie side by side, so a strength or a colour is a distance from the family's first kind.
constexpr IBlockType operator+(IBlockType type, int steps) {
  // The result is not checked against the family's end: Crunky_HP1 + 2 is Crunky_HP3, but
  // Crunky_HP1 + 3 is already Mouse.
  return static_cast<IBlockType>(static_cast<int>(type) + steps);
}

constexpr int operator-(IBlockType type, IBlockType first) { return static_cast<int>(type) - static_cast<int>(first); }

// Both ends count. With `first` declared after `last`, no kind is between them.
constexpr bool IsBetween(IBlockType type, IBlockType first, IBlockType last) { return first <= type && type <= last; }

}  // namespace trellway
