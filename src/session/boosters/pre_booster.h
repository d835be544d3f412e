// PreBooster: a booster that is chosen in the start popup and takes effect when the level starts.
#pragma once

#include "session/boosters/booster.h"

namespace trellway {

class PreBooster : public Booster {
 public:
  static constexpr int PriceCoin = 3;

  using Booster::Booster;

  void Caching() override;
  void Start() override;
  void SetLockImage() override;
  // Chooses it or takes that back. With none in stock, it first buys one.
  void UseBooster(bool isTutorial) override;
  void CancelBooster() override {}
  void UpdateTextBoosterCount() override;
  void UpdatTextBoosterCountZero() override;

  // Shows the choice that the player made last time.
  void Refresh();
  void MarkBooster();
  // With `isOnDisable` only the look changes, and the choice stays remembered.
  void UnMarkBooster(bool isOnDisable);

 private:
  bool Buy();
  void StoreChoice(bool isChosen) const;
  void ShowChoice(bool isChosen);

  Ref<Object> priceObj;
  std::size_t preBoosterIndex = 0;
};

}  // namespace trellway
