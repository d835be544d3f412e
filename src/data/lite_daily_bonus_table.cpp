/*
 * Draws one random daily reward, a coin amount or one of two boosters, with weights and amount
 * ranges that the server's options can set. The options must be applied before a draw for them to
 * count in it.
 */
#include "data/lite_daily_bonus_table.h"

#include "engine/random.h"

namespace trellway {

void LiteDailyBonusTable::SetTableFromOptionTable(const OptionTable& options) {
  SetOptionValue(options, "DailyBonusCoinMin", coinValueMin);
  SetOptionValue(options, "DailyBonusCoinMax", coinValueMax);
  SetOptionValue(options, "DailyBonusHammerMin", boosterHammerValueMin);
  SetOptionValue(options, "DailyBonusHammerMax", boosterHammerValueMax);
  SetOptionValue(options, "DailyBonusCandyPackMin", boosterCandyPackValueMin);
  SetOptionValue(options, "DailyBonusCandyPackMax", boosterCandyPackValueMax);
  SetOptionValue(options, "DailyBonusPriorityCoin", priorityCoin);
  SetOptionValue(options, "DailyBonusPriorityHammer", prioriyBoosterHammer);
  SetOptionValue(options, "DailyBonusPriorityCandyPack", priorityBoosterCandyPack);
}

RewardItemData LiteDailyBonusTable::GetRandRewardItemData() const {
  // Range leaves out its upper bound, so the 1 lets the maximum itself come up.
  const auto amount = [](int min, int max) { return Random::Range(min, max + 1); };
  const int draw = Random::Range(0, priorityCoin + prioriyBoosterHammer + priorityBoosterCandyPack);
  // The weights lie end to end on one line. With 50, 30 and 20 the draw is 0 to 99: below 50 gives
  // coins, 50 to 79 hammers, and the rest candy packs. A weight of 0 leaves its reward no room.
  if (draw < priorityCoin) return {ServerItemIndex::Coin, amount(coinValueMin, coinValueMax)};
  if (draw < priorityCoin + prioriyBoosterHammer) {
    return {ServerItemIndex::BoosterHammer, amount(boosterHammerValueMin, boosterHammerValueMax)};
  }
  return {ServerItemIndex::BoosterCandyPack, amount(boosterCandyPackValueMin, boosterCandyPackValueMax)};
}

}  // namespace trellway
