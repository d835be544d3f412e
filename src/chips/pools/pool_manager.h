// PoolManager: the three pools of the "GamePool" scene, which last from the first level to the end of the run.
#pragma once

#include "engine/scene/spawn_pool.h"

namespace trellway {

class PoolManager {
 public:
  // "Blocks": chips, mixes and make effects. Each of these throws before the scene is loaded.
  static SpawnPool* PoolGameBlocks();
  // "GameEffect": effects, goal items and board texts.
  static SpawnPool* PoolGameEffect();
  // "GamePlaying": crow, digging, pocket and moving-board effects.
  static SpawnPool* PoolGamePlaying();
};

// Gives an object back to whichever pool it is out of. Does nothing for null or for an object that is not out.
void ReturnToPool(Object* object);
// The same after scaled seconds.
void ReturnToPool(Object* object, double delay);

}  // namespace trellway
