// The server's numbers for what a player can be given, and the small records that hold such rewards.
#pragma once

#include <string>
#include <vector>

namespace trellway {

enum class ServerItemIndex {
  None = 0,
  Coin = 1,
  BoosterHammer = 7,
  BoosterCandyPack = 8,
  BoosterShuffle = 16,
  BoosterHBomb = 17,
  BoosterVBomb = 18,
  PreBoosterPlusMove = 19,
  PreBoosterHBomb = 20,
  PreBoosterSimpleBomb = 21,
  Max = 22,
};

struct RewardItemData {
  bool operator==(const RewardItemData&) const = default;

  ServerItemIndex item_index = ServerItemIndex::None;
  int value = 0;
};

struct RewardBoxProbData {
  ServerItemIndex item_index = ServerItemIndex::None;
  int value = 0;
  int prob = 0;  // A weight.
};

struct ShopCoinPackageData {
  std::string name;
  int coinValue = 0;
  float priceDollar = 0;
  std::vector<RewardItemData> listRewardItemDatas;
};

struct dailySpinItemData {
  ServerItemIndex rewardIndex = ServerItemIndex::None;
  int rewardCount = 0;
  int prob = 0;  // A weight.
};

}  // namespace trellway
