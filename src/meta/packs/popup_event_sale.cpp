/*
 * Sells one of two packs, chosen by whether the player has paid before, for an event described by
 * a Season. The derived popups differ in the Season that they pass on; SetContents picks the
 * variant, fills in the texts and returns the Order that PopupPack prices and buys. After a
 * purchase the coin effect plays first, and its callback closes the popup.
 */
#include "meta/packs/popup_event_sale.h"

#include "data/localizing_string_manager.h"
#include "data/player_data_manager.h"
#include "engine/ui/text.h"
#include "shell/ui_manager.h"

namespace trellway {

struct PopupEventSale::Season {
  struct Variant {
    StoreProductType product;
    PurchaseTypeOfPopup popupType;
    CoinPurchasedProductType productType;
    std::string_view subTitle;
  };

  Variant paying;
  Variant notPaying;
  CoinCategory coinCategory;
  ItemEarnedBy coinsEarnedBy;
  OrderRecord::Kind closesTodaysSale;
};

namespace {

using Product = StoreProductType;
using Funnel = PurchaseTypeOfPopup;
using Sold = CoinPurchasedProductType;

constexpr int kPayingSaleRate = 67;
constexpr int kNotPayingSaleRate = 40;

constexpr PopupEventSale::Season kHalloween{
    .paying = {Product::Halloween_package_1, Funnel::HalloweenOffer1, Sold::HalloweenEventPack_1, {}},
    .notPaying = {Product::Halloween_package_2, Funnel::HalloweenOffer2, Sold::HalloweenEventPack_2, {}},
    .coinCategory = CoinCategory::Halloween_Slot,
    .coinsEarnedBy = ItemEarnedBy::HalloweenEventPack,
    .closesTodaysSale = OrderRecord::Kind::HalloweenSaleClosed};

constexpr PopupEventSale::Season kSaintPatrick{
    .paying = {Product::SaintPatrick_package_1, Funnel::SaintPatrickOffer1, Sold::SaintEventPack_1, "Leprechaun Pack"},
    .notPaying = {Product::SaintPatrick_package_2, Funnel::SaintPatrickOffer2, Sold::SaintEventPack_2, "Clover Pack"},
    .coinCategory = CoinCategory::SaintPatrick_Slot,
    .coinsEarnedBy = ItemEarnedBy::SaintPatickEventPack,
    .closesTodaysSale = OrderRecord::Kind::SaintSaleClosed};

}  // namespace

// Only a reference is kept, so the Season has to outlive the popup. The two here are constants at
// namespace scope and last for the whole run.
PopupEventSale::PopupEventSale(const Season& season) : season(season) {
  UseClosingByBlocker = false;
  IsCloseEvent = true;
}

PopupSlotSale::PopupSlotSale() : PopupEventSale(kHalloween) {}

PopupSaintSale::PopupSaintSale() : PopupEventSale(kSaintPatrick) {}

std::vector<RewardItemData> PopupEventSale::Contents(bool isPayUser) {
  using enum ServerItemIndex;
  // The coins must stay at the front, where SetContents takes the number for textRewardCoin: 250
  // here, 25 below.
  if (isPayUser) return {{Coin, 250}, {BoosterHammer, 3}, {BoosterCandyPack, 3}, {BoosterHBomb, 3}, {BoosterVBomb, 3}};
  return {{Coin, 25}, {BoosterHammer, 1}, {PreBoosterHBomb, 1}, {PreBoosterSimpleBomb, 1}};
}

Order PopupEventSale::SetContents() {
  // Asked once, so the variant, goods, price and percentage agree.
  IsPayUser = PlayerDataManager::Instance()->IsPayUser();
  const Season::Variant& variant = IsPayUser ? season.paying : season.notPaying;
  const std::vector<RewardItemData> contents = Contents(IsPayUser);

  objPay->SetActive(IsPayUser);
  objNonPay->SetActive(!IsPayUser);
  if (textOrigionPrice) {
    textOrigionPrice->SetText(Checkout::PriceCaption(IsPayUser ? Product::CoinPackage_4 : Product::Coin1));
  }
  // The percentages are fixed constants, not worked out from the two prices, so a change of price
  // does not move them.
  textsaleOff->SetText(LocalizingStringManager::Formatted("{}% off", IsPayUser ? kPayingSaleRate : kNotPayingSaleRate));
  textRewardCoin->SetText(std::to_string(contents.front().value));
  if (textTitle) textTitle->SetText(LocalizingStringManager::Caption(variant.subTitle));

  return {.product = variant.product,
          .items = contents,
          .record = {season.closesTodaysSale},
          .popupType = variant.popupType,
          .productType = variant.productType,
          .coinsEarnedBy = season.coinsEarnedBy,
          .coinCategory = season.coinCategory};
}

// Replaces the immediate close of PopupPack. The back key is off so that the popup stays until the
// effect's callback calls OnEventClose.
void PopupEventSale::AfterPurchase(const Delivery& delivery) {
  DisableBackKey = true;
  UIManager::Instance()->ShowGetCoinEffect(rectIconCoin, {}, {this, [this] { OnEventClose(); }}, delivery.coinsGot);
}

// Undoes the layer that PopupPack::Start switched on.
void PopupEventSale::BeforeClose() { UIManager::Instance()->SetCoinCurrencyMenuLayer(false); }

}  // namespace trellway
