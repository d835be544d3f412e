/*
 * Keeps the orders under way as one JSON list under a single preferences key. Nothing is cached:
 * each call loads the list, changes it and writes it back, so the preferences hold the only state.
 * An order is opened before the store is asked, tied to a transaction by Pay, marked by Book once
 * its goods are granted, and removed by Forget. Drop and KeepOnly clear away orders that came to
 * nothing. Open, Pay and Book also save at once, while the others leave that to a later save.
 */
#include "meta/store/order_book.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/booster_pack_type.h"
#include "data/events/calendars.h"
#include "platform/preferences.h"

namespace trellway {
namespace {

constexpr char kOrdersKey[] = "StoreOrders";
// The highest product number that a saved order may carry. A product added to the enum after this
// one would be dropped on load until the bound moves too.
constexpr int kLastProduct = static_cast<int>(StoreProductType::SaintPatrick_package_2);
constexpr int kLastPack = static_cast<int>(BoosterPackType::CandyPack2);

// An entry goes from open, with no transaction, to paid, with one, to booked. Only an open entry
// can be matched by its product; after that the transaction id identifies it.
struct Entry {
  Order order;
  std::string transactionId;  // Empty until the store has taken the payment.
  bool booked = false;
};

// Enums are saved as their numbers, so renumbering one changes what orders already in a save mean.
// FromJson must read the same names.
nlohmann::json ToJson(const Entry& entry) {
  const Order& order = entry.order;
  auto items = nlohmann::json::array();
  // Each item becomes a pair: three of item 7 are stored as [7, 3].
  for (const auto& [item, count] : order.items) items.push_back({static_cast<int>(item), count});
  return {{"product", static_cast<int>(order.product)},
          {"transaction", entry.transactionId},
          {"booked", entry.booked},
          {"coins", order.coins},
          {"items", items},
          {"doubleShop", static_cast<int>(order.doubleShop)},
          {"record", static_cast<int>(order.record.kind)},
          {"recordSubject", order.record.subject},
          {"priceDollar", order.priceDollar},
          {"popupType", static_cast<int>(order.popupType)},
          {"productType", static_cast<int>(order.productType)},
          {"itemsEarnedBy", static_cast<int>(order.itemsEarnedBy)},
          {"coinsEarnedBy", static_cast<int>(order.coinsEarnedBy)},
          {"coinCategory", order.coinCategory ? static_cast<int>(*order.coinCategory) : -1},
          {"position", order.position},
          {"rowId", order.rowId}};
}

// The subject is checked only for the two kinds that use it.
bool IsKnown(const OrderRecord& record) {
  using enum OrderRecord::Kind;
  if (record.kind == BoosterPackBought) return record.subject >= 0 && record.subject <= kLastPack;
  if (record.kind == PeriodPackBought) return record.subject > 0 && record.subject < static_cast<int>(PeriodEvent::Max);
  return true;
}

// A damaged entry is skipped, never guessed at.
std::optional<Entry> FromJson(const nlohmann::json& json) {
  if (!json.is_object()) return std::nullopt;
  // A missing field and one of another type, such as 2.5 or "2", look the same to the callers, who
  // then use their own fallback.
  const auto integer = [&json](const char* name) -> std::optional<int> {
    const auto found = json.find(name);
    if (found == json.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<int>();
  };
  const auto product = integer("product");
  const auto transaction = json.find("transaction");
  const auto items = json.find("items");
  // Without a known product, a transaction text and a list of items an entry cannot be settled, so
  // it is refused whole. The fields below have fallbacks instead.
  if (!product || *product < 0 || *product > kLastProduct || transaction == json.end() || !transaction->is_string() ||
      items == json.end() || !items->is_array()) {
    return std::nullopt;
  }
  // Negative coins become 0. A missing doubleShop reads as None, not as the default that a new
  // Order has.
  Entry entry{.order = {.product = static_cast<StoreProductType>(*product),
                        .coins = std::max(0, integer("coins").value_or(0)),
                        .doubleShop = static_cast<DoubleShopEffect>(integer("doubleShop").value_or(0))},
              .transactionId = transaction->get<std::string>(),
              .booked = json.value("booked", false)};
  // What the purchase is reported as, so that the analytics of a purchase settled in a later run match the goods.
  Order& order = entry.order;
  const auto price = json.find("priceDollar");
  if (price != json.end() && price->is_number()) order.priceDollar = price->get<float>();
  // Leaves the default of Order in place when the field is absent.
  const auto assign = [&integer](const char* name, auto& field) {
    if (const auto value = integer(name)) field = static_cast<std::remove_reference_t<decltype(field)>>(*value);
  };
  assign("popupType", order.popupType);
  assign("productType", order.productType);
  assign("itemsEarnedBy", order.itemsEarnedBy);
  assign("coinsEarnedBy", order.coinsEarnedBy);
  assign("position", order.position);
  assign("rowId", order.rowId);
  // An order kept by an older game notes nothing more.
  if (const int record = integer("record").value_or(0);
      record > 0 && record <= static_cast<int>(OrderRecord::kLastKind)) {
    // A missing subject becomes -1, which IsKnown refuses for both kinds of pack. The order then
    // keeps its goods but notes nothing.
    const OrderRecord kept{static_cast<OrderRecord::Kind>(record), integer("recordSubject").value_or(-1)};
    if (IsKnown(kept)) order.record = kept;
  }
  if (const int category = integer("coinCategory").value_or(-1); category >= 0) {
    order.coinCategory = static_cast<CoinCategory>(category);
  }
  // A malformed pair costs only that item, not the order, and a negative count becomes 0.
  for (const auto& item : *items) {
    if (item.size() != 2 || !item[0].is_number_integer() || !item[1].is_number_integer()) continue;
    entry.order.items.push_back({static_cast<ServerItemIndex>(item[0].get<int>()), std::max(0, item[1].get<int>())});
  }
  return entry;
}

std::vector<Entry> Load() {
  std::vector<Entry> entries;
  // Text that is not valid JSON gives a discarded value, which is no array, so it reads as an
  // empty book.
  const auto stored = nlohmann::json::parse(Prefs().GetString(kOrdersKey), nullptr, /*allow_exceptions=*/false);
  if (!stored.is_array()) return entries;
  for (const auto& each : stored) {
    if (auto entry = FromJson(each)) entries.push_back(std::move(*entry));
  }
  return entries;
}

void Write(const std::vector<Entry>& entries) {
  if (entries.empty()) return Prefs().DeleteKey(kOrdersKey);
  auto list = nlohmann::json::array();
  for (const Entry& entry : entries) list.push_back(ToJson(entry));
  Prefs().SetString(kOrdersKey, list.dump());
}

bool IsUnpaidFor(const Entry& entry, StoreProductType product) {
  return entry.transactionId.empty() && entry.order.product == product;
}

}  // namespace

// Replaces an open order for the same product, so at most one is waiting for payment. Orders
// already paid for stay, even of that product.
bool OrderBook::Open(const Order& order) {
  std::vector<Entry> entries = Load();
  std::erase_if(entries, [&order](const Entry& each) { return IsUnpaidFor(each, order.product); });
  entries.push_back({.order = order});
  Write(entries);
  if (Prefs().Save()) return true;
  // The order is still in the preferences although the save failed; taking it out keeps a later
  // save from writing it.
  Drop(order.product);
  return false;
}

void OrderBook::Drop(StoreProductType product) {
  std::vector<Entry> entries = Load();
  std::erase_if(entries, [product](const Entry& each) { return IsUnpaidFor(each, product); });
  Write(entries);
}

bool OrderBook::Pay(StoreProductType product, const std::string& transactionId) {
  std::vector<Entry> entries = Load();
  // The transaction is looked up before the product, so a purchase that is handed over again finds
  // its own entry and does not claim a newer open order.
  const auto paid = std::ranges::find(entries, transactionId, &Entry::transactionId);
  if (paid != entries.end()) return !paid->booked;
  const auto open = std::ranges::find_if(entries, [product](const Entry& each) { return IsUnpaidFor(each, product); });
  // A purchase that the save knows nothing of still counts as paid; it brings no goods.
  if (open == entries.end()) return true;
  open->transactionId = transactionId;
  Write(entries);
  // Saved before the receipt is checked, so that a run that starts after a sudden end can find the
  // goods by transaction.
  Prefs().Save();
  return true;
}

std::optional<Order> OrderBook::Goods(const std::string& transactionId) {
  // Load returns a fresh copy, so moving the order out of it leaves the save unchanged.
  for (Entry& entry : Load()) {
    if (entry.transactionId == transactionId) return std::move(entry.order);
  }
  return std::nullopt;
}

void OrderBook::Book(const std::string& transactionId) {
  std::vector<Entry> entries = Load();
  // The |= keeps the marks of other entries, which a plain assignment would clear.
  for (Entry& entry : entries) entry.booked |= entry.transactionId == transactionId;
  Write(entries);
  Prefs().Save();
}

void OrderBook::Forget(const std::string& transactionId) {
  std::vector<Entry> entries = Load();
  std::erase_if(entries, [&transactionId](const Entry& each) { return each.transactionId == transactionId; });
  Write(entries);
}

bool OrderBook::HasAny() { return !Load().empty(); }

void OrderBook::KeepOnly(const std::set<std::string>& transactionIds) {
  std::vector<Entry> entries = Load();
  // Open orders have an empty transaction id, so they go too unless the set holds an empty one.
  std::erase_if(entries, [&transactionIds](const Entry& each) { return !transactionIds.contains(each.transactionId); });
  Write(entries);
}

}  // namespace trellway
