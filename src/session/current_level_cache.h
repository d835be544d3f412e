// What the player bought around the level in play, for the level logs. Nothing clears it during a run.
#pragma once

#include <array>
#include <vector>

#include "engine/per_run.h"

namespace trellway {

struct CurrentLevelCache {
  static inline PerRun<int> GameKey;
  static inline PerRun<bool> HadShopOpened;
  static inline PerRun<bool> HadPaidBefore;
  static inline PerRun<bool> PaidBeforeLevel;
  static inline PerRun<bool> IsLevelEndedWithSuccess;
  static inline PerRun<int> InitialCoin;
  static inline PerRun<int> InitialMoveCount;
  static inline PerRun<int> CoinMoveCount;
  static inline PerRun<int> ADMoveCount;
  // The top of a stack is its last entry.
  static inline PerRun<std::vector<int>> IAPProductStack;
  static inline PerRun<std::vector<int>> CoinItemStack;
  static inline PerRun<std::array<int, 8>> UsedBoosterCounts;
};

}  // namespace trellway
