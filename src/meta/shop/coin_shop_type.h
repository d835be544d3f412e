// The kinds of shop that sell coins and bundles.
#pragma once

#include "meta/store/checkout.h"

namespace trellway {

enum class CoinShopType { Regular, PushOpened, DoubleCoin, StepDoubleCoin, CoinSaleEvent, StepSalePackage, GameOver };

constexpr DoubleShopEffect DoubleShopEffectOf(CoinShopType shop) {
  if (shop == CoinShopType::Regular) return DoubleShopEffect::UnlocksIfFirst;
  return shop == CoinShopType::DoubleCoin ? DoubleShopEffect::UsesUp : DoubleShopEffect::None;
}

}  // namespace trellway
