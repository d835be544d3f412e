// The ranges and weights from which a daily bonus is drawn.
#pragma once

#include "data/option_table.h"
#include "data/server_item_index.h"

namespace trellway {

struct LiteDailyBonusTable {
  void SetTableFromOptionTable(const OptionTable& options);
  RewardItemData GetRandRewardItemData() const;

  int coinValueMin = 0;
  int coinValueMax = 0;
  int boosterHammerValueMin = 0;
  int boosterHammerValueMax = 0;
  int boosterCandyPackValueMin = 0;
  int boosterCandyPackValueMax = 0;
  int priorityCoin = 0;
  int prioriyBoosterHammer = 0;
  int priorityBoosterCandyPack = 0;
};

}  // namespace trellway
