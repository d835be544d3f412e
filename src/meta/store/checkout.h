// The one way from a buy button to goods in the player's save, for every shop row and every pack.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/server_item_index.h"
#include "engine/date_time.h"
#include "engine/event.h"
#include "meta/store/store_product_type.h"
#include "services/analytics/vocabulary.h"

namespace trellway {

// What a purchase does to the double-coin shop.
enum class DoubleShopEffect { None, UnlocksIfFirst, UsesUp };

// What else a purchase notes in the save once it is bought. Data rather than code, since the save keeps it with the
// order: a purchase that is settled in a later run notes it too.
struct OrderRecord {
  enum class Kind {
    None,
    BoosterPackBought,
    PeriodPackBought,
    StepPackageAdvanced,
    HalloweenSaleClosed,
    SaintSaleClosed
  };
  static constexpr Kind kLastKind = Kind::SaintSaleClosed;

  Kind kind = Kind::None;
  int subject = 0;  // The BoosterPackType or PeriodEvent that was bought.
};

// It refers to no popup, because what is paid for is granted even when the popup has gone.
struct Order {
  StoreProductType product = StoreProductType::Coin1;
  int coins = 0;
  std::vector<RewardItemData> items;  // These may hold coins too.
  DoubleShopEffect doubleShop = DoubleShopEffect::UnlocksIfFirst;
  OrderRecord record;

  // ---- For analytics
  float priceDollar = 0;
  PurchaseTypeOfPopup popupType = PurchaseTypeOfPopup::Others;
  CoinPurchasedProductType productType = CoinPurchasedProductType::Etc;
  ItemEarnedBy itemsEarnedBy = ItemEarnedBy::Package_Product;
  ItemEarnedBy coinsEarnedBy = ItemEarnedBy::Purchased_with_Real_Money;
  std::optional<CoinCategory> coinCategory;
  int position = 0;  // From 1 in the list of coin packs; 0 for anything else.
  int rowId = 0;     // Of the server's coin table.
};

struct Delivery {
  int coinsBefore = 0;
  int coinsGot = 0;
};

struct Checkout {
  // False when the store is not ready. Otherwise the veil is up until the goods are granted, the player has
  // cancelled, or a popup says that the purchase failed.
  static bool Buy(const Order& order, Owned<const Delivery&> onDelivered, Owned<> onCancelled = {});

  // Grants goods that were kept in the save for a purchase whose popup belonged to an earlier run.
  static void GrantKept(const Order& order);

  // The store's price as a button shows it, or the list price in dollars while that is not known.
  static std::string PriceCaption(StoreProductType product, float listDollars);
  static std::string PriceCaption(StoreProductType product);
  // A store that is not ready refuses nothing yet.
  static bool IsRefused(StoreProductType product);

  // ---- The purchase funnel
  static void ReportClicked(const Order& order);
  static void ReportCancelled(const Order& order);
  // How far the player got in a popup that opened at that time.
  static void ReportReached(const Order& order, PurchaseReachedStep step, int beforeCoin, DateTime opened);
};

}  // namespace trellway
