#include "platform/standins/store_standin.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/date_time.h"
#include "engine/diagnostics/log.h"
#include "platform/files.h"
#include "platform/standins/sheet.h"

namespace trellway {
namespace {

constexpr char kUnfinishedFileName[] = "store_standin.json";

}  // namespace

StoreStandin::StoreStandin(ReplyQueue& replies, const ReachabilityStandin& network, std::filesystem::path dataDir)
    : replies(replies), network(network), unfinishedFile(std::move(dataDir) / kUnfinishedFileName) {}

void StoreStandin::LoadUnfinished() {
  unfinished.clear();
  const auto stored = nlohmann::json::parse(ReadFile(unfinishedFile).value_or(""), nullptr, false);
  if (!stored.is_object()) return;
  transactions = stored.value("transactions", 0);
  for (const auto& each : stored.value("unfinished", nlohmann::json::array())) {
    if (!each.is_object()) continue;
    const StoreProduct* product = FindProduct(each.value("product", ""));
    const std::string transactionId = each.value("transaction", "");
    if (!product || transactionId.empty()) continue;
    unfinished.push_back({*product, transactionId, each.value("receipt", "")});
  }
}

void StoreStandin::SaveUnfinished() const {
  auto list = nlohmann::json::array();
  for (const StorePurchase& each : unfinished) {
    list.push_back({{"product", each.product.id}, {"transaction", each.transactionId}, {"receipt", each.receipt}});
  }
  const nlohmann::json stored = {{"transactions", transactions}, {"unfinished", list}};
  if (!ReplaceFile(unfinishedFile, stored.dump())) LogWarning("The test store cannot keep its purchases");
}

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
    LoadUnfinished();
    for (const StorePurchase& purchase : unfinished) listener.onPurchased(purchase);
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
  // Paid from here on: the purchase is kept until the game finishes it.
  const std::string transactionId = fmt::format("{}-{}", Clock::UtcNow().time_since_epoch().count(), ++transactions);
  StorePurchase purchase{
      *product, transactionId,
      fmt::format(R"({{"Store":"StandIn","TransactionID":"{}","Payload":"{}"}})", transactionId, id)};
  unfinished.push_back(purchase);
  SaveUnfinished();
  replies.Post(script.delay, [this, purchase = std::move(purchase)] { listener.onPurchased(purchase); });
}

void StoreStandin::FinishTransaction(const std::string& transactionId) {
  if (std::erase_if(unfinished, [&](const StorePurchase& each) { return each.transactionId == transactionId; }) > 0) {
    SaveUnfinished();
  }
}

void StoreStandin::Fail(const std::string& id, PurchaseFailureReason reason) {
  replies.Post(script.delay, [this, id, reason] { listener.onPurchaseFailed(id, reason); });
}

// Consumables leave nothing to restore.
void StoreStandin::RestoreTransactions(Owned<bool> done) {
  replies.Post(script.delay, [this, done] { done(!network.IsOffline()); });
}

}  // namespace trellway
