/*
 * Starts the platform store with the product table, holds the handlers of each buy until the store
 * answers, and settles the purchases it delivers. A purchase goes from BuyProduct through the
 * store to ProcessPurchase, which marks the order as paid and sends the receipt to the game
 * server. On a good verdict the goods are granted and booked in the save, and only then is the
 * transaction finished; that order is what lets a purchase outlive a sudden end. The transactions
 * under check also decide which saved orders survive a successful start of the store.
 */
#include "meta/store/iap_manager.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "data/player_data_manager.h"
#include "engine/diagnostics/log.h"
#include "meta/ads/ad_network_manager.h"
#include "meta/store/checkout.h"
#include "meta/store/order_book.h"
#include "platform/preferences.h"
#include "platform/services/attribution.h"
#include "platform/settings.h"
#include "session/current_level_cache.h"

namespace trellway {
namespace {

struct Product {
  std::string_view id;
  int cents;
  std::string_view description;
};

// In the order of StoreProductType.
constexpr Product kProducts[] = {
    {"jewelstore_coin_1_pd", 599, "Handful of coins"},
    {"jewelstore_coin_2_pd", 1299, "Stack of coins"},
    {"jewelstore_coin_3_pd", 1899, "Pile of coins"},
    {"jewelstore_coin_4_pd", 2599, "Bag of coins"},
    {"jewelstore_coin_5_pd", 4999, "Chest of coins"},
    {"pack_starter_pd", 299, "Starter Pack"},
    {"pack_bomb_pd", 1199, "Candy Pack Offer"},
    {"pack_hammer_pd", 499, "Hammer Offer"},
    {"pack_column_pd", 699, "Row Bomb Offer"},
    {"pack_row_pd", 699, "Column Bomb Offer"},
    {"christmas_pack_pd", 999, "Holiday Pack"},
    {"sale_bundle_pd", 999, "Sale Bundle"},
    {"special_bundle_pd", 1999, "Special Bundle"},
    {"booster_bundle_pd", 4999, "Booster Bundle"},
    {"vip_bundle_pd", 6999, "VIP Bundle"},
    {"vvip_bundle_pd", 9999, "VVIP Bundle"},
    {"step_package_1_pd", 499, "Winner's Pack 1"},
    {"step_package_2_pd", 999, "Winner's Pack 2"},
    {"step_package_3_pd", 1299, "Winner's Pack 3"},
    {"step_package_4_pd", 1999, "Winner's Pack 4"},
    {"step_package_5_pd", 2999, "Winner's Pack 5"},
    {"christmas_pack_1_pd", 1999, "Season Pack"},
    {"christmas_pack_2_pd", 2999, "Big Season Pack"},
    {"pid_halloween_package_1", 1999, "Big Halloween Pack"},
    {"pid_halloween_package_2", 299, "Halloween Pack"},
    {"pid_saintpatrick_package_1", 1999, "Leprechaun Pack"},
    {"pid_saintpatrick_package_2", 299, "Clover Pack"},
};
// Rows are found by enum value alone, so a missing row would shift every price after it. This
// catches a wrong count but not two rows that are swapped.
static_assert(std::size(kProducts) == static_cast<std::size_t>(StoreProductType::SaintPatrick_package_2) + 1);

constexpr float kCentsPerDollar = 100;

const Product& Entry(StoreProductType product) { return kProducts[static_cast<std::size_t>(product)]; }

// The row's place in the table is the enum value: an id found in row 5 gives StarterPack. An id
// that is not in the table gives nullopt.
std::optional<StoreProductType> ProductWithId(std::string_view id) {
  const auto* found = std::ranges::find(kProducts, id, &Product::id);
  if (found == std::end(kProducts)) return std::nullopt;
  return static_cast<StoreProductType>(found - std::begin(kProducts));
}

StoreConfiguration Configuration() {
  StoreConfiguration configuration{.publicKey = GetSettings().storePublicKey};
  for (const auto& [id, cents, description] : kProducts) {
    configuration.products.push_back({std::string(id), cents, std::string(description)});
  }
  return configuration;
}

// The cast matters because isdigit is undefined for negative values, and the bytes of a currency
// sign can be negative where char is signed.
bool IsDigit(char byte) { return std::isdigit(static_cast<unsigned char>(byte)) != 0; }
// In UTF-8 every byte of a character after its first has the form 10xxxxxx. The euro sign is E2 82
// AC: 82 and AC pass this test, E2 does not.
bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The player's total grows by the list price in US dollars, whatever currency was paid, while the
// attribution report carries the store's own price and currency. It runs inside the hold on saves
// in ProcessPurchase, so the total is written together with the goods.
void BookPayment(StoreProductType product, const StoreProduct& sold) {
  auto* player = PlayerDataManager::Instance();
  player->PayTotalDollar += IAPManager::PriceDollar(product);
  player->SavePayInfo();
  Attribution().ReportPurchase({.productId = sold.id,
                                .attributes = {{"currency", sold.currencyCode},
                                               {"revenue", sold.price},
                                               {"quantity", "1"},
                                               {"content_id", sold.id},
                                               {"description", sold.description}}});
  AdNetworkManager::Instance()->ResetAdTime();
}

}  // namespace

// A purchase that an earlier run left unsettled is finished as soon as the store is there to hand it over.
void IAPManager::Awake() {
  MonoSingleton::Awake();
  if (GetSettings().IsMobile() || OrderBook::HasAny()) Initialize();
}

// Clears the outcome of any earlier start. Until the store answers, BuyProduct refuses and Listing
// gives null.
void IAPManager::Initialize() {
  Initializing = true;
  IsStoreInitialized = false;
  IsStoreInitFailed = false;
  Store().Initialize(Configuration(),
                     {.onInitialized = {this, std::bind_front(&IAPManager::OnInitialized, this)},
                      .onInitializeFailed = {this, std::bind_front(&IAPManager::OnInitializeFailed, this)},
                      .onPurchased = {this, std::bind_front(&IAPManager::ProcessPurchase, this)},
                      .onPurchaseFailed = {this, std::bind_front(&IAPManager::OnPurchaseFailed, this)}});
}

// After a failed start both flags are false, so this tries again.
void IAPManager::InitializeIfNeeded() {
  if (!IsStoreInitialized && !Initializing) Initialize();
}

void IAPManager::OnInitialized() {
  Initializing = false;
  IsStoreInitialized = true;
  // The store has handed over what it kept; any other order was never paid for, or is settled.
  OrderBook::KeepOnly(checking);
}

// The saved orders stay untouched, since only a successful start goes on to KeepOnly.
void IAPManager::OnInitializeFailed(const std::string& error) {
  LogInfo("The store did not start: {}", error);
  Initializing = false;
  IsStoreInitFailed = true;
}

// ---- Prices

std::string_view IAPManager::ProductId(StoreProductType product) { return Entry(product).id; }

int IAPManager::PriceCents(StoreProductType product) { return Entry(product).cents; }

// The divisor is a float, so the cents are not cut off: 599 gives 5.99.
float IAPManager::PriceDollar(StoreProductType product) {
  return static_cast<float>(PriceCents(product)) / kCentsPerDollar;
}

const StoreProduct* IAPManager::Listing(StoreProductType product) const {
  return IsStoreInitialized ? Store().FindProduct(ProductId(product)) : nullptr;
}

std::string IAPManager::GetProductPrice(StoreProductType product) const {
  const StoreProduct* listing = Listing(product);
  return listing ? listing->priceText : "";
}

bool IAPManager::AvailableToPurchaseProduct(StoreProductType product) const {
  const StoreProduct* listing = Listing(product);
  return listing && listing->available;
}

// Puts a space after a currency sign of one character. In "€4.99" the sign takes three bytes, so
// the search skips two of them and stops at the 4, giving "€ 4.99". "US$4.99" stays as it is
// because its second character is no digit, and so does a price that starts with a digit.
std::string IAPManager::GetPrettyLocalizedPriceString(std::string price) {
  if (price.empty() || IsDigit(price.front())) return price;
  const auto second = std::find_if_not(price.begin() + 1, price.end(), ContinuesCharacter);
  if (second != price.end() && IsDigit(*second)) price.insert(second, ' ');
  return price;
}

// ---- Buying

bool IAPManager::BuyProduct(StoreProductType product, SuccessHandler success, FailureHandler fail) {
  if (!IsStoreInitialized) return false;
  const std::string id(ProductId(product));
  // Queued before the store is asked, so that even an answer given from within Purchase finds its
  // handlers.
  pendingBuys.push_back({id, std::move(success), std::move(fail)});
  Store().Purchase(id);
  return true;
}

// An unknown id gives false, and neither handler will run.
bool IAPManager::BuyProduct(std::string_view productId, SuccessHandler success, FailureHandler fail) {
  const auto product = ProductWithId(productId);
  return product && BuyProduct(*product, std::move(success), std::move(fail));
}

// Matches by product id, the oldest buy first when the same product is pending twice. The entry
// leaves the list, so its handlers cannot be taken for a second answer.
IAPManager::PendingBuy IAPManager::TakeBuy(const std::string& productId) {
  const auto found = std::ranges::find(pendingBuys, productId, &PendingBuy::productId);
  if (found == pendingBuys.end()) return {};
  PendingBuy buy = std::move(*found);
  pendingBuys.erase(found);
  return buy;
}

void IAPManager::ProcessPurchase(const StorePurchase& purchase) {
  const StoreProduct& sold = purchase.product;
  const auto product = ProductWithId(sold.id);
  if (!product) return LogError("The store delivered an unknown product: {}", sold.id);
  const std::string& transaction = purchase.transactionId;
  if (checking.contains(transaction)) return;  // Handed over again by a store that started once more.
  // The goods are already in the save, so all that is left is to tell the store.
  if (!OrderBook::Pay(*product, transaction)) return Settle(transaction);

  // Entered before the check starts: if the store finishes initialising meanwhile, KeepOnly spares
  // the orders of the transactions in this set.
  checking.insert(transaction);
  // The verdict comes frames later, when the caller's purchase may be gone, so the lambda holds
  // its own copy. The handlers are taken now, while this delivery can still be matched to its buy.
  const auto onVerdict = [this, purchase, product = *product, buy = TakeBuy(sold.id)](bool accepted) {
    const std::string& transaction = purchase.transactionId;
    checking.erase(transaction);
    // A refused purchase is finished and forgotten too, so the store does not offer it again and
    // no goods are granted.
    if (!accepted) {
      buy.actionPurchaseFail(PurchaseFailureReason::SignatureInvalid);
      return Settle(transaction);
    }
    CurrentLevelCache::IAPProductStack->push_back(static_cast<int>(product));
    {
      // The goods, the payment and the booked mark reach the disk in one write: an end at any moment leaves the
      // purchase either unbooked, for the store to hand over again, or granted once.
      const Preferences::Hold together = Prefs().HoldSaves();
      // The popup's handler comes first and the saved goods stand in for it, never both. With
      // neither, only the payment is booked.
      if (buy.actionPurchaseSuccess) {
        buy.actionPurchaseSuccess(purchase);
      } else if (const auto kept = OrderBook::Goods(transaction)) {
        Checkout::GrantKept(*kept);  // Its popup belonged to a run that has ended.
      }
      BookPayment(product, purchase.product);
      OrderBook::Book(transaction);
    }
    // Until the booking is on the disk, the store keeps the purchase and hands it over again at the next start.
    if (Prefs().Save()) Settle(transaction);
  };
  // The price goes out as list cents, such as "1299" for Coin2, next to the price and currency
  // that the store reported.
  StartRoutine(CheckIAPReceiptVerify({.order_id = sold.id,
                                      .currency_code = sold.currencyCode,
                                      .currency_price = sold.price,
                                      .oldPrice = std::to_string(PriceCents(*product)),
                                      .device_id = PlayerDataManager::GetDeviceID(),
                                      .receipt = purchase.receipt},
                                     {this, onVerdict}));
}

// The store is told first. If the game ended between the two calls, a booked entry would still be
// there to make Pay return false; forgetting first would let the same purchase pass as a new one.
void IAPManager::Settle(const std::string& transactionId) {
  Store().FinishTransaction(transactionId);
  OrderBook::Forget(transactionId);
}

void IAPManager::OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) {
  TakeBuy(productId).actionPurchaseFail(reason);
}

// The record is taken by value because the coroutine outlives the call that starts it.
Routine IAPManager::CheckIAPReceiptVerify(PaymentRecord payment, Owned<bool> callBack) {
  const HttpCall call = IAPPayLogger::SendIAPLog(payment);
  while (!call.IsDone()) co_await NextFrame();
  // The body is read only when the call succeeded. A call that failed gives true, and a successful
  // one with a nonzero error gives false.
  callBack(!call.Reply().IsSuccess() || IAPPayLogger::IsAccepted(call.Reply().body));
}

void IAPManager::RestorePurchases() {
  const DevicePlatform platform = GetSettings().platform;
  if (platform == DevicePlatform::IOS || platform == DevicePlatform::OSX) Store().RestoreTransactions({});
}

}  // namespace trellway
