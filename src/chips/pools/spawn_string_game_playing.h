// SpawnStringGamePlaying: the catalogue of the "GamePlaying" pool.
#pragma once

#include "chips/pools/catalogue.h"

namespace trellway {

// clang-format off
enum class SpawnStringGamePlayingType {
  // The enumerators carry no explicit values, so they count up from 0 in this order (CrowMove is
  // 4), and one put in the middle shifts the number of each that follows.
  MovableBoardEffect, BossCursorAppear, BossCursor, BossAttack,
  CrowMove, CrowBeAttacked, CrowRemove,
  MagicalCrowMove, MagicalCrowBeAttacked, MagicalCrowRemove, MagicalCrowAttack, MagicalCrowAttackedBlock,
  EffectDiggingCollect, EffectDiggingCollectTreasureG1, EffectDiggingCollectTreasureG2,
  EffectDiggingCollectTreasureG3,
  PocketCollect,
};
// clang-format on

class SpawnStringGamePlaying : public Catalogue<SpawnStringGamePlayingType> {
 public:
  using Kind = SpawnStringGamePlayingType;

  // The scoped enum keeps another pool's kinds from being passed here by mistake.
  static Object* GetSpawnObject(Kind kind) { return Spawn(kind); }
};

}  // namespace trellway
