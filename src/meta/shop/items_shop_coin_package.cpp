/*
 * Shows one bundle and sells it through Checkout. SetData has to come first, since it builds the
 * order that the buy button later sends. A delivery comes back to OnPurchaseSuccess, which plays
 * the coin effect.
 */
#include "meta/shop/items_shop_coin_package.h"

#include "data/player_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/ui_manager.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

// Analytics lists the shop's bundles, and then the step packs, in the order in which the store does.
CoinPurchasedProductType ProductTypeOf(StoreProductType product) {
  // A product outside the five shop bundles is taken for a step pack, so callers should pass only
  // these two kinds.
  const bool isShopBundle = product >= StoreProductType::CoinPackage_1 && product <= StoreProductType::CoinPackage_5;
  const auto first = isShopBundle ? StoreProductType::CoinPackage_1 : StoreProductType::StepPackage_1;
  const auto firstType =
      isShopBundle ? CoinPurchasedProductType::Candy_Bundle : CoinPurchasedProductType::StepSalePack_1;
  // Carries the offset within one enum over to the other: CoinPackage_3 is 2 past the first, so it
  // becomes Candy_Bundle + 2. Both enums must keep the same order without gaps.
  return static_cast<CoinPurchasedProductType>(static_cast<int>(firstType) + static_cast<int>(product) -
                                               static_cast<int>(first));
}

}  // namespace

void ItemsShopCoinPackage::SetData(const ShopCoinPackageData& data, StoreProductType product, CoinShopType coinShopType,
                                   PurchaseTypeOfPopup purchaseTypeOfPopup) {
  order = {.product = product,
           .coins = data.coinValue,
           .items = data.listRewardItemDatas,
           .doubleShop = DoubleShopEffectOf(coinShopType),
           .record = {OrderRecord::Kind::StepPackageAdvanced},
           .priceDollar = data.priceDollar,
           .popupType = purchaseTypeOfPopup,
           .productType = ProductTypeOf(product),
           .itemsEarnedBy = ItemEarnedBy::Purchased_with_Coins};

  if (TextName) TextName->SetText(data.name);
  TextPrice->SetText(Checkout::PriceCaption(product));
  // The price text sits on the button's child, so the button is found one level above the text's
  // owner.
  if (Checkout::IsRefused(product)) TextPrice->Owner()->Parent()->Get<Button>()->SetInteractable(false);
  TextRewardCoin->SetText(Utils::GetCurrencyNumberString(data.coinValue));
  // at() throws if the bundle has more items than the template has views.
  for (std::size_t i = 0; i < order.items.size(); ++i) rewardViews.at(i).Show(order.items[i]);
}

void ItemsShopCoinPackage::OnPressPurchaseButton() {
  // Buy returns false when no purchase was started, and then no click is reported.
  if (Checkout::Buy(order, {this, std::bind_front(&ItemsShopCoinPackage::OnPurchaseSuccess, this)})) {
    Checkout::ReportClicked(order);
  }
}

void ItemsShopCoinPackage::OnPurchaseSuccess(const Delivery& delivery) {
  // The hold is set only if coins were really gained, and before the effect starts.
  UIManager::holdOnUpdateCoin = delivery.coinsGot > 0;
  UIManager::Instance()->ShowGetCoinEffect(TextRewardCoin->Owner(), CoinEffectOffset, {}, delivery.coinsGot);
  if (ButtonPurchase) ButtonPurchase->SetInteractable(false);
}

}  // namespace trellway
