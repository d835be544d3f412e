// A bundle of coins and boosters with its buy button, in the coin shop or under a level's result.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "meta/shop/coin_shop_type.h"
#include "meta/store/offer_widgets.h"

namespace trellway {

class Button;

class ItemsShopCoinPackage : public Component {
 public:
  void SetData(const ShopCoinPackageData& data, StoreProductType product, CoinShopType coinShopType,
               PurchaseTypeOfPopup purchaseTypeOfPopup);
  void OnPressPurchaseButton();

  // ---- Set by the template
  Ref<Text> TextName;
  Ref<Text> TextPrice;  // On the buy button.
  Ref<Text> TextRewardCoin;
  std::vector<RewardView> rewardViews;  // One for each item of the bundle.
  Ref<Button> ButtonPurchase;           // Set where the bundle can be bought only once.
  Vec2 CoinEffectOffset{-82, 0};

 private:
  void OnPurchaseSuccess(const Delivery& delivery);

  Order order;
};

}  // namespace trellway
