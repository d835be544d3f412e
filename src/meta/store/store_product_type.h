// Everything that is sold for money. The numbers are sent to the game server.
#pragma once

namespace trellway {

enum class StoreProductType {
  Coin1,
  Coin2,
  Coin3,
  Coin4,
  Coin5,
  StarterPack,
  BoosterPackBomb,
  BoosterPackHammer,
  BoosterPackHBomb,
  BoosterPackVBomb,
  PeriodEventSeasonalEventPack,
  CoinPackage_1,
  CoinPackage_2,
  CoinPackage_3,
  CoinPackage_4,
  CoinPackage_5,
  StepPackage_1,
  StepPackage_2,
  StepPackage_3,
  StepPackage_4,
  StepPackage_5,
  BoosterSeasonalEventPack1,
  BoosterSeasonalEventPack2,
  Halloween_package_1,
  Halloween_package_2,
  SaintPatrick_package_1,
  SaintPatrick_package_2,
};

// The product that many places further on in a series, such as Coin1 + 2.
constexpr StoreProductType operator+(StoreProductType first, int places) {
  return static_cast<StoreProductType>(static_cast<int>(first) + places);
}

}  // namespace trellway
