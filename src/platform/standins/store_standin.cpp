#include "platform/standins/store_standin.h"

#include <fmt/format.h>

#include "engine/date_time.h"
#include "platform/standins/sheet.h"

namespace trellway {

void StoreStandin::Initialize(StoreConfiguration configuration, StoreListener newListener) {
  listener = std::move(newListener);
  replies.Post(script.delay, [this, listings = std::move(configuration.products)] {
    products.clear();
    if (script.failsToInitialize || network.IsOffline()) return listener.onInitializeFailed("the store is unreachable");
    for (const auto& [id, cents, description] : listings) {
      const std::string price = fmt::format("{}.{:02}", cents / 100, cents % 100);
      products.push_back({.id = id,
                          .description = description.empty() ? id : description,
                          .priceText = "$" + price,
                          .price = price,
                          .currencyCode = "USD",
                          .available = !script.unavailable.contains(id)});
    }
    listener.onInitialized();
  });
}

const StoreProduct* StoreStandin::FindProduct(std::string_view id) const {
  const auto found = std::ranges::find(products, id, &StoreProduct::id);
  return found == products.end() ? nullptr : &*found;
}

std::optional<PurchaseFailureReason> StoreStandin::Refusal(const std::string& id) const {
  const StoreProduct* product = FindProduct(id);
  if (!product || !product->available) return PurchaseFailureReason::ProductUnavailable;
  if (network.IsOffline()) return PurchaseFailureReason::PurchasingUnavailable;
  if (sheet) return PurchaseFailureReason::ExistingPurchasePending;
  return script.failure;
}

void StoreStandin::Purchase(const std::string& id) {
  if (const auto reason = Refusal(id)) {
    Fail(id, *reason);
  } else if (script.confirmsAtOnce) {
    Deliver(id);
  } else {
    Ask(*FindProduct(id));
  }
}

void StoreStandin::Ask(const StoreProduct& product) {
  sheet = Sheet::Open(kStoreSheet, product.description, product.priceText);
  sheet->confirm->onClick.Add(sheet, [this, id = product.id] {
    sheet->Close();
    Deliver(id);
  });
  sheet->cancel->onClick.Add(sheet, [this, id = product.id] {
    sheet->Close();
    Fail(id, PurchaseFailureReason::UserCancelled);
  });
}

void StoreStandin::Deliver(const std::string& id) {
  const StoreProduct* product = FindProduct(id);
  if (!product) return Fail(id, PurchaseFailureReason::ProductUnavailable);
  StorePurchase purchase{*product, fmt::format(R"({{"Store":"StandIn","TransactionID":"{}-{}","Payload":"{}"}})",
                                               Clock::UtcNow().time_since_epoch().count(), ++transactions, id)};
  replies.Post(script.delay, [this, purchase = std::move(purchase)] { listener.onPurchased(purchase); });
}

void StoreStandin::Fail(const std::string& id, PurchaseFailureReason reason) {
  replies.Post(script.delay, [this, id, reason] { listener.onPurchaseFailed(id, reason); });
}

// Consumables leave nothing to restore.
void StoreStandin::RestoreTransactions(Owned<bool> done) {
  replies.Post(script.delay, [this, done] { done(!network.IsOffline()); });
}

}  // namespace trellway
