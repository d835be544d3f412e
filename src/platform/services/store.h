// The app store's purchase service. Every product is a consumable. A paid purchase stays unfinished, and is handed
// over again at each start, until the game says that its goods are booked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"

namespace trellway {

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
};

struct StoreProduct {
  std::string id;
  std::string description;
  std::string priceText;     // As the player reads it: "$5.99".
  std::string price;         // Decimal text: "5.99".
  std::string currencyCode;  // "USD".
  bool available = true;
};

struct StorePurchase {
  StoreProduct product;
  std::string transactionId;
  std::string receipt;
};

struct StoreConfiguration {
  struct Listing {
    std::string id;
    int cents = 0;            // The list price in US cents.
    std::string description;  // What the confirm sheet calls it.
  };

  std::vector<Listing> products;
  std::string publicKey;
};

struct StoreListener {
  Owned<> onInitialized;
  Owned<const std::string&> onInitializeFailed;
  Owned<const StorePurchase&> onPurchased;
  Owned<const std::string&, PurchaseFailureReason> onPurchaseFailed;  // With the product's id.
};

class StoreService {
 public:
  virtual ~StoreService() = default;

  virtual void Initialize(StoreConfiguration configuration, StoreListener listener) = 0;
  virtual bool CanMakePayments() const = 0;

  // Null until the store is initialised, and for a product that it does not list.
  virtual const StoreProduct* FindProduct(std::string_view id) const = 0;

  // Ends in exactly one call of onPurchased or onPurchaseFailed. Purchases that an earlier run left unfinished are
  // handed over as the store starts, before onInitialized.
  virtual void Purchase(const std::string& id) = 0;
  // The purchase is consumed; the store hands it over no more.
  virtual void FinishTransaction(const std::string& transactionId) = 0;
  virtual void RestoreTransactions(Owned<bool> done) = 0;
};

StoreService& Store();

}  // namespace trellway
