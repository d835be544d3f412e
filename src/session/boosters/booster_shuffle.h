// BoosterShuffle: mixes the ordinary candies at once. With none in stock, a press buys one for coins.
#pragma once

#include "session/boosters/booster.h"

namespace trellway {

class BoosterShuffle : public Booster {
 public:
  static constexpr int itemCount = 1;
  static constexpr int itemPrice = 3;

  BoosterShuffle() : Booster(BoosterType::Shuffle) {}

  void Caching() override;
  void ForceStart() override;
  void UseBooster(bool isTutorial) override;
  void UpdateTextBoosterCount() override;

  // Unlike the other gates, it also starts the shuffle that it allows.
  bool CheckEnableBoosterForShuffle(bool isTutorial);
  void OnPressBuyItem();
  // Adds the shuffle just bought to the stock and uses it.
  void Run();

 private:
  Routine Shuffle();

  Ref<Object> priceObj;
  bool usingBooster = false;
};

}  // namespace trellway
