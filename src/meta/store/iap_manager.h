// The store client: lists the products, starts purchases, and has the game server check each one that is delivered.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/singleton.h"
#include "meta/store/iap_pay_logger.h"
#include "meta/store/store_product_type.h"
#include "platform/services/store.h"

namespace trellway {

class IAPManager : public MonoSingleton<IAPManager> {
 public:
  using SuccessHandler = Owned<const StorePurchase&>;
  using FailureHandler = Owned<PurchaseFailureReason>;

  void Awake() override;

  void Initialize();
  // Unless the store is ready or on its way.
  void InitializeIfNeeded();

  // ---- The catalogue, which needs no store. List prices are in US cents and dollars.
  static std::string_view ProductId(StoreProductType product);
  static int PriceCents(StoreProductType product);
  static float PriceDollar(StoreProductType product);

  // ---- Empty and false until the store is initialised.
  std::string GetProductPrice(StoreProductType product) const;
  bool AvailableToPurchaseProduct(StoreProductType product) const;
  // "$0.99" becomes "$ 0.99".
  static std::string GetPrettyLocalizedPriceString(std::string price);

  // When it returns true, exactly one of the two handlers runs later. Popups buy through Checkout.
  bool BuyProduct(StoreProductType product, SuccessHandler success, FailureHandler fail);
  bool BuyProduct(std::string_view productId, SuccessHandler success, FailureHandler fail);
  static void RestorePurchases();

  // Only a server that answers, and does not say yes, gives false: the store has taken the money by now.
  static Routine CheckIAPReceiptVerify(PaymentRecord payment, Owned<bool> callBack);

  bool Initializing = false;
  bool IsStoreInitialized = false;
  bool IsStoreInitFailed = false;

 private:
  struct PendingBuy {
    std::string productId;
    SuccessHandler actionPurchaseSuccess;
    FailureHandler actionPurchaseFail;
  };

  void OnInitialized();
  void OnInitializeFailed(const std::string& error);
  void ProcessPurchase(const StorePurchase& purchase);
  // The store consumes the purchase, and the save forgets it.
  static void Settle(const std::string& transactionId);
  void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason);
  const StoreProduct* Listing(StoreProductType product) const;
  // One with no handlers when nobody is waiting for that product.
  PendingBuy TakeBuy(const std::string& productId);

  std::vector<PendingBuy> pendingBuys;
  std::set<std::string> checking;  // Transactions whose receipts are with the game server.
};

}  // namespace trellway
