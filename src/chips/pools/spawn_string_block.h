// SpawnStringBlock: the catalogue of the "Blocks" pool.
#pragma once

#include "chips/pools/catalogue.h"

namespace trellway {

// clang-format off
enum class SpawnStringBlockType {
  // A family runs red, orange, yellow, green, blue, purple, because OfColor adds the colour id to
  // the red member: SimpleBlockRed with id 2 is SimpleBlockYellow. A member put in between would
  // shift the colours after it.
  SimpleBlockRed, SimpleBlockOrange, SimpleBlockYellow, SimpleBlockGreen, SimpleBlockBlue, SimpleBlockPurple,
  BombRed, BombOrange, BombYellow, BombGreen, BombBlue, BombPurple,
  HBombRed, HBombOrange, HBombYellow, HBombGreen, HBombBlue, HBombPurple,
  VBombRed, VBombOrange, VBombYellow, VBombGreen, VBombBlue, VBombPurple,
  // These kinds have no colour and are asked for by their own name, not through OfColor.
  RainbowBomb, RainbowBombUse, SmallCandy, BringDownObjectBag,
  SimpleSimpleMixEffect, HVBombMixEffect, SimpleHBombMixEffect, SimpleVBombMixEffect,
  RainbowChipMixEffect, RainbowRainbowMixEffect, RainbowSimpleMixEffect, RainbowHBombMixEffect, RainbowVBombMixEffect,
  // The kinds of this line and the next have no rows, so renaming an enumerator here also changes
  // the template that is looked for.
  LargeCandyMixEffect, SmallCandyMixEffect, SmallCandyHVBombMixEffect, SmallCandySimpleBombMixEffect,
  SmallCandyRainbowBombMixEffect, CandyAfterMixEffectBomb, CandyAfterMixEffectHVBomb,
  // A colour family without rows: id 1 asks for a template called "PlusMoveChipOrange".
  PlusMoveChipRed, PlusMoveChipOrange, PlusMoveChipYellow, PlusMoveChipGreen, PlusMoveChipBlue, PlusMoveChipPurple,
  BombMakeRed, BombMakeOrange, BombMakeYellow, BombMakeGreen, BombMakeBlue, BombMakePurple,
  HBombMakeRed, HBombMakeOrange, HBombMakeYellow, HBombMakeGreen, HBombMakeBlue, HBombMakePurple,
  VBombMakeRed, VBombMakeOrange, VBombMakeYellow, VBombMakeGreen, VBombMakeBlue, VBombMakePurple,
  // Only RainbowBombMake and RainbowRainbowMixMake have rows here; the other four go by their
  // enumerators.
  SmallCandyMake, RainbowBombMake, LargeCandyMake, RainbowRainbowMixMake, SmallCandyRolling, LargeCandyRolling,
  CandyBombRed, CandyBombOrange, CandyBombYellow, CandyBombGreen, CandyBombBlue, CandyBombPurple,
  // One kind serves all colours and numbers, since NumberChocolateChip::Initialize sets the sprite
  // after the spawn.
  OreoCracker, NumberChocolate,
};
// clang-format on

class SpawnStringBlock : public Catalogue<SpawnStringBlockType> {
 public:
  using Kind = SpawnStringBlockType;

  static Object* GetSpawnBlockObject(Kind kind) { return Spawn(kind); }
  // The colour id must be 0 to 5, here and in the coloured getters below. It is not checked: 6
  // would run on into the next family and give BombRed.
  static Object* GetSpawnBlockObjectSimpleChip(int chipID) { return Spawn(OfColor(Kind::SimpleBlockRed, chipID)); }
  static Object* GetSpawnBlockObjectSimpleBomb(int chipID) { return Spawn(OfColor(Kind::BombRed, chipID)); }
  static Object* GetSpawnBlockObjectHBomb(int chipID) { return Spawn(OfColor(Kind::HBombRed, chipID)); }
  static Object* GetSpawnBlockObjectVBomb(int chipID) { return Spawn(OfColor(Kind::VBombRed, chipID)); }
  static Object* GetSpawnBlockObjectPlusMoveChip(int chipID) { return Spawn(OfColor(Kind::PlusMoveChipRed, chipID)); }
  static Object* GetSpawnBlockObjectBombMake(int chipID) { return Spawn(OfColor(Kind::BombMakeRed, chipID)); }
  static Object* GetSpawnBlockObjectHBombMake(int chipID) { return Spawn(OfColor(Kind::HBombMakeRed, chipID)); }
  static Object* GetSpawnBlockObjectVBombMake(int chipID) { return Spawn(OfColor(Kind::VBombMakeRed, chipID)); }
  static Object* GetSpawnBlockObjectBringDown() { return Spawn(Kind::BringDownObjectBag); }
};

}  // namespace trellway
