/*
 * Answers store calls from a scripted catalogue and keeps a JSON record of purchases that are paid
 * but not finished. Purchase asks Refusal first, then goes to Deliver, either directly or through
 * the sheet that Ask opens; Fail carries every purchase failure to the listener. Deliver writes
 * the record before it posts the purchase, and FinishTransaction takes the entry out again. The
 * catalogue is filled only in the reply that Initialize posts, so a purchase before that reply
 * fails as ProductUnavailable.
 */
#include "platform/standins/store_standin.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/date_time.h"
#include "engine/diagnostics/log.h"
#include "platform/files.h"
#include "platform/standins/sheet.h"

namespace trellway {
namespace {

constexpr char kUnfinishedFileName[] = "store_standin.json";

// The pointer leads into `record`, so it is good only while that value lives unchanged.
const nlohmann::json* Member(const nlohmann::json& record, const char* name) {
  const auto found = record.find(name);
  return found == record.end() ? nullptr : &*found;
}

bool IsText(const nlohmann::json* member) { return member && member->is_string(); }

// Whether the file holds what SaveUnfinished writes; anything else is damage, and none of it is guessed at.
bool IsWhole(const nlohmann::json& stored) {
  // Text that is no JSON arrives here as a discarded value, which is no object, so it is refused
  // too.
  if (!stored.is_object()) return false;
  const nlohmann::json* count = Member(stored, "transactions");
  const nlohmann::json* list = Member(stored, "unfinished");
  // The count is read in 64 bits so that one too large for the `int` counter, such as 3000000000,
  // is refused before LoadUnfinished narrows it.
  if (!count || !count->is_number_integer() || count->get<std::int64_t>() < 0 ||
      count->get<std::int64_t>() > std::numeric_limits<int>::max() || !list || !list->is_array()) {
    return false;
  }
  // An empty list passes: it is what remains once every purchase is finished.
  return std::ranges::all_of(*list, [](const nlohmann::json& each) {
    return each.is_object() && IsText(Member(each, "product")) && IsText(Member(each, "transaction")) &&
           IsText(Member(each, "receipt"));
  });
}

}  // namespace

// Reads nothing yet; the file is first opened in the reply to Initialize. Both references must
// outlive the store.
StoreStandin::StoreStandin(ReplyQueue& replies, const ReachabilityStandin& network, std::filesystem::path dataDir)
    : replies(replies), network(network), unfinishedFile(std::move(dataDir) / kUnfinishedFileName) {}

// Rebuilds the list from the file. `products` must be filled first, because the file holds only
// product ids and each is looked up there. Without a file the list ends up empty and the counter
// keeps its value.
void StoreStandin::LoadUnfinished() {
  unfinished.clear();
  const auto content = ReadFile(unfinishedFile);
  if (!content) return;
  const auto stored = nlohmann::json::parse(*content, nullptr, false);
  if (!IsWhole(stored)) return SetAside(unfinishedFile);
  transactions = stored["transactions"].get<int>();
  for (const auto& each : stored["unfinished"]) {
    // A product that the store no longer sells cannot be handed over.
    const StoreProduct* product = FindProduct(each["product"].get<std::string>());
    const auto transactionId = each["transaction"].get<std::string>();
    // The next save writes only what is in the list, so an entry skipped here does not survive it.
    if (!product || transactionId.empty()) continue;
    unfinished.push_back({*product, transactionId, each["receipt"].get<std::string>()});
  }
}

// Writes the whole list each time, together with the counter, so that transaction numbers go on
// rising in the next run.
bool StoreStandin::SaveUnfinished() const {
  auto list = nlohmann::json::array();
  for (const StorePurchase& each : unfinished) {
    list.push_back({{"product", each.product.id}, {"transaction", each.transactionId}, {"receipt", each.receipt}});
  }
  const nlohmann::json stored = {{"transactions", transactions}, {"unfinished", list}};
  if (ReplaceFile(unfinishedFile, stored.dump())) return true;
  LogWarning("The test store cannot keep its purchases");
  return false;
}

void StoreStandin::Initialize(StoreConfiguration configuration, StoreListener newListener) {
  listener = std::move(newListener);
  replies.Post(script.delay, [this, listings = std::move(configuration.products)] {
    products.clear();
    // Nothing is loaded on this path and the catalogue stays empty, so later purchases are refused
    // until another Initialize succeeds.
    if (script.failsToInitialize || network.IsOffline()) return listener.onInitializeFailed("the store is unreachable");
    for (const auto& [id, cents, description] : listings) {
      // The cents are padded to two digits: 499 gives "4.99" and 5 gives "0.05".
      const std::string price = fmt::format("{}.{:02}", cents / 100, cents % 100);
      products.push_back({.id = id,
                          .description = description.empty() ? id : description,
                          .priceText = "$" + price,
                          .price = price,
                          .currencyCode = "USD",
                          .available = !script.unavailable.contains(id)});
    }
    // Comes after the loop above, which fills the catalogue that the stored ids are looked up in.
    LoadUnfinished();
    for (const StorePurchase& purchase : unfinished) listener.onPurchased(purchase);
    listener.onInitialized();
  });
}

// The pointer leads into `products` and dangles once another Initialize reply rebuilds them.
const StoreProduct* StoreStandin::FindProduct(std::string_view id) const {
  const auto found = std::ranges::find(products, id, &StoreProduct::id);
  return found == products.end() ? nullptr : &*found;
}

// The order decides which reason is given: an unknown product while offline is ProductUnavailable,
// and the scripted failure counts only when the other checks pass. An empty result means that the
// purchase may go on.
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
    // The lookup cannot be null here, since Refusal has just found the product.
    Ask(*FindProduct(id));
  }
}

void StoreStandin::Ask(const StoreProduct& product) {
  sheet = Sheet::Open(kStoreSheet, product.description, product.priceText);
  // The handlers keep the id and not the product, because the catalogue may be rebuilt while the
  // sheet is open; Deliver looks it up again.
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
  // Doubled braces print as single ones, so the receipt is itself a JSON object with the
  // transaction id and the product id.
  StorePurchase purchase{
      *product, transactionId,
      fmt::format(R"({{"Store":"StandIn","TransactionID":"{}","Payload":"{}"}})", transactionId, id)};
  unfinished.push_back(purchase);
  // A store that cannot keep the purchase takes no payment for it.
  if (!SaveUnfinished()) {
    // Takes back just the entry pushed above. The counter stays raised, so the number is not used
    // again.
    unfinished.pop_back();
    return Fail(id, PurchaseFailureReason::PurchasingUnavailable);
  }
  // By now the purchase is in the file, so if the run ends before this reply, the next start still
  // hands it over.
  replies.Post(script.delay, [this, purchase = std::move(purchase)] { listener.onPurchased(purchase); });
}

void StoreStandin::FinishTransaction(const std::string& transactionId) {
  // An unknown id, or one finished before, removes nothing and leaves the file alone.
  if (std::erase_if(unfinished, [&](const StorePurchase& each) { return each.transactionId == transactionId; }) > 0) {
    SaveUnfinished();
  }
}

void StoreStandin::Fail(const std::string& id, PurchaseFailureReason reason) {
  replies.Post(script.delay, [this, id, reason] { listener.onPurchaseFailed(id, reason); });
}

// Consumables leave nothing to restore.
void StoreStandin::RestoreTransactions(Owned<bool> done) {
  // The network is asked when the reply runs, so a change during the delay counts.
  replies.Post(script.delay, [this, done] { done(!network.IsOffline()); });
}

}  // namespace trellway
