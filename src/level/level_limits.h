// The fixed sizes of level data; MapData inherits them, so game code writes MapData::MaxWidth.
#pragma once

namespace trellway {

struct LevelLimits {
  static constexpr int LEVEL_NORMAL_COUNT_PER_EPISODE = 45;
  static constexpr int MaxBlockColor = 6;
  static constexpr int MaxCollect = 4;
  static constexpr int MaxWidth = 9;
  static constexpr int MaxHeight = 9;
  static constexpr int MaxDropList = 7;
  static constexpr int MaxDropProbList = 27;
  static constexpr int MaxKindOfBringDown = 3;
  static constexpr int MaxBossThrowBlockCount = 6;
  static constexpr int MaxStars = 3;
  static constexpr int MaxClothButtonLevel = 3;
  static constexpr int MaxChocolateOrder = 9;  // Numbered chocolates open in this order, from 1.

  // A pick list has one entry for each unit of weight, and the store one slot for each announced sub-board; these
  // keep a bad record from asking for gigabytes.
  static constexpr int kMaxWeightSum = 1'000'000;
  static constexpr int kMaxSubBoards = 1000;
};

}  // namespace trellway
