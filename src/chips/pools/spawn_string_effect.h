// SpawnStringEffect: the catalogue of the "GameEffect" pool.
#pragma once

#include "chips/pools/catalogue.h"

namespace trellway {

// clang-format off
enum class SpawnStringEffectType {
  // The families here keep the colour order red to purple that OfColor counts on, also where one
  // is broken over two lines. SimpleChipCrushRed with id 5 is SimpleChipCrushPurple, the first
  // name on the next line.
  SimpleChipCrushRed, SimpleChipCrushOrange, SimpleChipCrushYellow, SimpleChipCrushGreen, SimpleChipCrushBlue,
  SimpleChipCrushPurple,
  BombCrushRed, BombCrushOrange, BombCrushYellow, BombCrushGreen, BombCrushBlue, BombCrushPurple,
  HBombCrushRed, HBombCrushOrange, HBombCrushYellow, HBombCrushGreen, HBombCrushBlue, HBombCrushPurple,
  VBombCrushRed, VBombCrushOrange, VBombCrushYellow, VBombCrushGreen, VBombCrushBlue, VBombCrushPurple,
  // Single kinds, each with a row. Their getters below take a colour id but do not use it.
  RainbowThrow, BombBombMixCrush, HBombBombMixCrush, VBombBombMixCrush, HVBombMixCrush, RainbowRainbowMixRemove,
  // Neither has a row, so the templates are called "CandyCrush" and "LargeCandyCrush".
  CandyCrush, LargeCandyCrush,
  JamShootRed, JamShootOrange, JamShootYellow, JamShootGreen, JamShootBlue, JamShootPurple,
  JamSpreadRed, JamSpreadOrange, JamSpreadYellow, JamSpreadGreen, JamSpreadBlue, JamSpreadPurple,
  // The SmallCandyHVMix and SmallCandyBombMix families have no rows: each colour needs a template
  // named exactly like its enumerator, such as "SmallCandyHVMixMakeBlue".
  SmallCandyHVMixMakeRed, SmallCandyHVMixMakeOrange, SmallCandyHVMixMakeYellow, SmallCandyHVMixMakeGreen,
  SmallCandyHVMixMakeBlue, SmallCandyHVMixMakePurple,
  SmallCandyHVMixRemoveRed, SmallCandyHVMixRemoveOrange, SmallCandyHVMixRemoveYellow, SmallCandyHVMixRemoveGreen,
  SmallCandyHVMixRemoveBlue, SmallCandyHVMixRemovePurple,
  // Hung under the rolling candy by AttachLineEffect, which is given the red member and adds the
  // mix's colour id.
  SmallCandyHVMixLineRed, SmallCandyHVMixLineOrange, SmallCandyHVMixLineYellow, SmallCandyHVMixLineGreen,
  SmallCandyHVMixLineBlue, SmallCandyHVMixLinePurple,
  // Played by Fuse in the mix's colour while the candy waits to roll.
  SmallCandyBombMixMakeRed, SmallCandyBombMixMakeOrange, SmallCandyBombMixMakeYellow, SmallCandyBombMixMakeGreen,
  SmallCandyBombMixMakeBlue, SmallCandyBombMixMakePurple,
  SmallCandyBombMixRemoveRed, SmallCandyBombMixRemoveOrange, SmallCandyBombMixRemoveYellow,
  SmallCandyBombMixRemoveGreen, SmallCandyBombMixRemoveBlue, SmallCandyBombMixRemovePurple,
  SmallCandyBombMixLineRed, SmallCandyBombMixLineOrange, SmallCandyBombMixLineYellow, SmallCandyBombMixLineGreen,
  SmallCandyBombMixLineBlue, SmallCandyBombMixLinePurple,
  ScoreEffect,
  BringDownEffectLight, BringDownEffectSwallowBag, BringDownEffectTrail, BringDownUIEffectDecrease,
  RescueFriendCrush, RescueFriendCollect, FillingSweetMilk, FillingSweetMilkDiagonal,
  // The rows of this family and the next are built from colour words, not letters:
  // CandyCollectTailGreen is "Eff_Collect_Green".
  CandyCollectTailRed, CandyCollectTailOrange, CandyCollectTailYellow, CandyCollectTailGreen, CandyCollectTailBlue,
  CandyCollectTailPurple,
  CandyCollectTailBlockRed, CandyCollectTailBlockOrange, CandyCollectTailBlockYellow, CandyCollectTailBlockGreen,
  CandyCollectTailBlockBlue, CandyCollectTailBlockPurple,
  // CollectMakeRainbowBlock has a row with a longer name, "CollectMakeSpecialRainbowBlock", while
  // CollectMakeCandyBlock goes by its enumerator.
  CollectMakeCandyBlock, CollectMakeRainbowBlock, TextEffect5Move, TextEffectShuffle, TextEffectSweetParty,
  JellyLayerMake, PastryBagAction, PastryBagDamaged, PastryBagCrushed, ThrowingChocolateDrop, ChocolateJailMake,
  ChameleonChipIdle, ChameleonChipAction, CollectBonusReward,
  RemoveRibbonHV, RemoveRibbonCorner, RemoveRibbonCornerReverse, RemoveRibbonEdge, RemoveRibbonStart, RemoveRibbonEnd,
  RemoveRibbonRolling, RemoveRibbonRollingEnd, RemoveKnotHP1, RemoveKnotHP2, RemoveKnotHP3,
  RemoveClothButtonHP1, RemoveClothButtonHP2, RemoveClothButtonHP3, RemoveClothButtonHP2Finish,
  RemoveClothButtonHP3Finish, RemoveYarn,
  // SuccessBuyCandyCrane, SuccessBuyLife and DecreaseOneLife have no rows, unlike the other kinds
  // from here to UIEffectAddMove.
  SuccessBuyMove, SuccessBuyMagicHammer, SuccessBuyCandyCrane, SuccessBuyCandyPack, SuccessBuyLife,
  SuccessBuyBoosterHBomb, SuccessBuyBoosterVBomb, TextEffectAddStuffs, UIEffectAddMove, DecreaseOneLife,
  RainbowIdleAnimation, PastryBagStunStart, PastryBagStunLoop, PastryBagStunEnd,
  TextEffectItemShuffle, TextEffectItemShuffle2, TextEffectItemShuffle3, GetOCCToken,
  GreenSlimeParentBreed, GreenSlimePop,
  // The start and end sets both run T, B, R, L. These are sets of four, so OfColor with a colour
  // id does not fit them.
  GreenSlimeBreedingStartT, GreenSlimeBreedingStartB, GreenSlimeBreedingStartR, GreenSlimeBreedingStartL,
  GreenSlimeBreedingEndT, GreenSlimeBreedingEndB, GreenSlimeBreedingEndR, GreenSlimeBreedingEndL,
  GreenSlimeParentDeathStart, GreenSlimeParentDeathLoop, GreenSlimeParentStunStart, GreenSlimeParentStunLoop,
  GreenSlimeParentStunEnd,
  // These pocket effects come from the "GameEffect" pool, while PocketCollect belongs to the
  // catalogue of "GamePlaying".
  PocketCollectFinish, PocketGoalInTop, PocketGoalInBottom, PocketGoalInRight, PocketGoalInLeft,
};
// clang-format on

class SpawnStringEffect : public Catalogue<SpawnStringEffectType> {
 public:
  using Kind = SpawnStringEffectType;

  // Objects from these getters stay out until the caller returns them; Play is the one that books
  // the return itself.
  static Object* GetSpawnEffectObject(Kind kind) { return Spawn(kind); }
  // Expects a colour id from 0 to 5, like the other getters that use theirs. Id 6 would give
  // BombCrushRed, a valid kind of the wrong family, so nothing would throw.
  static Object* GetSpawnEffectObjectSimpleChipCrush(int chipID) {
    return Spawn(OfColor(Kind::SimpleChipCrushRed, chipID));
  }
  static Object* GetSpawnEffectObjectSimpleBombCrush(int chipID) { return Spawn(OfColor(Kind::BombCrushRed, chipID)); }
  static Object* GetSpawnEffectObjectHBombCrush(int chipID) { return Spawn(OfColor(Kind::HBombCrushRed, chipID)); }
  static Object* GetSpawnEffectObjectVBombCrush(int chipID) { return Spawn(OfColor(Kind::VBombCrushRed, chipID)); }
  // The id is accepted and ignored, so a caller can treat this getter like the coloured ones; the
  // same template comes back for each colour.
  static Object* GetSpawnEffectObjectRainbowThrow(int /*chipID*/) { return Spawn(Kind::RainbowThrow); }
  static Object* GetSpawnEffectObjectHBombBombMixCrush(int /*chipID*/) { return Spawn(Kind::HBombBombMixCrush); }
  static Object* GetSpawnEffectObjectVBombBombMixCrush(int /*chipID*/) { return Spawn(Kind::VBombBombMixCrush); }
  static Object* GetSpawnEffectObjectHVBombMixCrush(int /*chipID*/) { return Spawn(Kind::HVBombMixCrush); }
  // With id 5 this is JamShootPurple, whose row gives a name unlike its enumerator; ids 0 to 4 ask
  // for templates named like theirs.
  static Object* GetSpawnEffectObjectJamShoot(int chipID) { return Spawn(OfColor(Kind::JamShootRed, chipID)); }
  static Object* GetSpawnEffectObjectJamSpread(int chipID) { return Spawn(OfColor(Kind::JamSpreadRed, chipID)); }
  static Object* GetSpawnEffectObjectBringDownSwallow() { return Spawn(Kind::BringDownEffectSwallowBag); }
  // Gives the effect without a time limit or a place, whereas Fuse plays the same kind at the
  // mix's position for a set time.
  static Object* GetSpawnEffectObjectSmallCandyHVMixMake(int chipID) {
    return Spawn(OfColor(Kind::SmallCandyHVMixMakeRed, chipID));
  }
  static Object* GetSpawnEffectObjectSmallCandyHVMixRemove(int chipID) {
    return Spawn(OfColor(Kind::SmallCandyHVMixRemoveRed, chipID));
  }
  static Object* GetSpawnEffectObjectSmallCandyHVMixLine(int chipID) {
    return Spawn(OfColor(Kind::SmallCandyHVMixLineRed, chipID));
  }
  static Object* GetSpawnEffectObjectSmallCandyBombMixMake(int chipID) {
    return Spawn(OfColor(Kind::SmallCandyBombMixMakeRed, chipID));
  }
  static Object* GetSpawnEffectObjectSmallCandyBombMixRemove(int chipID) {
    return Spawn(OfColor(Kind::SmallCandyBombMixRemoveRed, chipID));
  }
  // The last family reached through OfColor here: id 5 gives SmallCandyBombMixLinePurple, and 6
  // would run on into ScoreEffect.
  static Object* GetSpawnEffectObjectSmallCandyBombMixLine(int chipID) {
    return Spawn(OfColor(Kind::SmallCandyBombMixLineRed, chipID));
  }
};

}  // namespace trellway
