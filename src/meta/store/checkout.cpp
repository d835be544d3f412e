/*
 * Takes an order from payment to delivery and reports each step to analytics. Buy writes the order
 * down before asking the store; on success it grants the goods, reports the purchase, counts the
 * payment, makes the order's special note and only then calls the caller back. GrantKept takes an
 * order through the same four steps without a loading screen or callbacks. Their order matters,
 * because the report needs the balance from before the grant and the note reads the new payment
 * count.
 */
#include "meta/store/checkout.h"

#include <fmt/format.h>

#include "data/events/calendars.h"
#include "data/events/user_event_local_data.h"
#include "data/player_data_manager.h"
#include "level/map_data.h"
#include "meta/store/iap_manager.h"
#include "meta/store/order_book.h"
#include "services/analytics/app_event_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/ui_manager.h"

namespace trellway {
namespace {

constexpr int kNoLevel = -1;

int SecondsSinceLastStep() { return AppEventManager::m_TempBox->SecondsSinceFunnelStep(); }

int LevelBeingPlayed() {
  // The map is read only in the game scene; elsewhere the level is reported as -1.
  return SceneControlManager::Instance()->CurrentSceneType == SceneType::Game ? MapData::main->gid : kNoLevel;
}

Delivery Grant(const Order& order) {
  auto* player = PlayerDataManager::Instance();
  const int before = player->Coin;
  player->IncreaseCoin(order.coins);
  for (const auto& [item, count] : order.items) {
    // Items with a count of zero are skipped.
    if (count > 0) player->RewardServerItem(item, count, order.itemsEarnedBy);
  }
  // The gain is measured from the balance and not taken from order.coins, so coins that arrive as
  // an item are counted too.
  return {.coinsBefore = before, .coinsGot = player->Coin - before};
}

void ReportPurchase(const Order& order, const Delivery& delivery) {
  const auto [before, got] = delivery;
  const int level = LevelBeingPlayed();
  auto* events = AppEventManager::Instance();
  AppEventManager::m_TempBox->coinProductType = order.productType;
  events->SendAppEventCoinPurchased(level, before, got, order.position, order.priceDollar, order.coinCategory);
  events->SendAppEventPurchased(level, before, got, order.position, order.priceDollar);
  events->SendAppEventCoinEarned(level, before, got, before + got, order.coinsEarnedBy);
  // Asked before CountPayment runs, so PayCount does not yet include this purchase.
  if (!PlayerDataManager::Instance()->IsPayUser()) {
    events->SendAppEventFirstTimePurchase(level, before, got, order.position, order.priceDollar, order.rowId);
  }
  events->SendAppEventPurchaseFunnelConfirmed(order.popupType, before, order.rowId, order.priceDollar,
                                              SecondsSinceLastStep());
}

// A player's first purchase ever leaves a sale open, so that the big pack can be had as well.
template <class EventState>
void CloseTodaysSale() {
  const auto* player = PlayerDataManager::Instance();
  // Relies on CountPayment having run already: during the first purchase the count is 1, not 0.
  if (player->PayCount != 1) player->commonUserLocalData->GetData<EventState>()->UpdateSpecialShop();
}

// The subject is a plain number whose meaning depends on the kind; a seasonal pack stores its
// PeriodEvent there, and it is cast back here.
void Note(const OrderRecord& record) {
  using enum OrderRecord::Kind;
  switch (record.kind) {
    case None:
      return;
    case BoosterPackBought:
      return PlayerDataManager::Instance()->SetBuyBoosterPack(static_cast<BoosterPackType>(record.subject));
    case PeriodPackBought:
      return PeriodEventData::SetBuyPeriodEventPack(static_cast<PeriodEvent>(record.subject));
    case StepPackageAdvanced:
      return PlayerDataManager::Instance()->IncStepPackageIndex();
    case HalloweenSaleClosed:
      return CloseTodaysSale<UserLocalHalloweenTime>();
    case SaintSaleClosed:
      return CloseTodaysSale<UserLocalSaintTime>();
  }
}

void CountPayment(DoubleShopEffect effect) {
  auto* player = PlayerDataManager::Instance();
  const bool isFirst = ++player->PayCount == 1;
  // A first payment in the regular shop turns the double shop on, and a purchase in the double
  // shop turns it off, even if it is the first. For other payments the flag stays as it was.
  const bool unlocks = effect == DoubleShopEffect::UnlocksIfFirst && isFirst;
  if (unlocks || effect == DoubleShopEffect::UsesUp) {
    player->EnabledDoubleShopCoin = unlocks;
    UIManager::Instance()->ShowDoubleShopCoinAlarm(unlocks);
  }
  // Comes last, so that the new count and the flag are saved together.
  player->SavePayInfo();
}

}  // namespace

bool Checkout::Buy(const Order& order, Owned<const Delivery&> onDelivered, Owned<> onCancelled) {
  // Holds its own copy of the order, since the caller's may have changed or gone by the time the
  // store answers.
  const auto onSuccess = [order, onDelivered = std::move(onDelivered)](const StorePurchase&) {
    UIManager::Instance()->HideLoading();
    const Delivery delivery = Grant(order);
    ReportPurchase(order, delivery);
    // Before the callback, because the coin shop reads EnabledDoubleShopCoin there to decide
    // whether to open the double shop.
    CountPayment(order.doubleShop);
    Note(order.record);
    onDelivered(delivery);
  };
  const auto onFailure = [product = order.product, onCancelled = std::move(onCancelled)](PurchaseFailureReason reason) {
    // Every failure drops the kept order, but only a cancellation reaches the caller; the others
    // open the failure popup.
    OrderBook::Drop(product);
    UIManager::Instance()->HideLoading();
    if (reason == PurchaseFailureReason::UserCancelled) return onCancelled();
    PopupManager::Instance()->Open(PopupType::PopupInAppPurchaseFailed);
  };

  auto* store = IAPManager::Instance();
  // Nothing has been kept yet, so there is nothing to undo.
  if (!store->IsStoreInitialized) return false;
  // Kept before the store is asked, so that a payment that outlives this run still brings these goods; what cannot be
  // kept is not sold.
  if (!OrderBook::Open(order)) {
    UIManager::Instance()->ShowCannotSave();
    return false;
  }
  if (!store->BuyProduct(order.product, {store, onSuccess}, {store, onFailure})) {
    // The store did not take the request, so the order just kept must not remain to be granted
    // later.
    OrderBook::Drop(order.product);
    return false;
  }
  // Shown only once the request is accepted; both callbacks hide it again.
  UIManager::Instance()->ShowLoading();
  return true;
}

void Checkout::GrantKept(const Order& order) {
  // The grant is an argument, so it is finished before the report starts.
  ReportPurchase(order, Grant(order));
  CountPayment(order.doubleShop);
  Note(order.record);
}

std::string Checkout::PriceCaption(StoreProductType product, float listDollars) {
  const std::string price = IAPManager::Instance()->GetProductPrice(product);
  // An empty store price falls back on the list price, so 9.99 reads "USD 9.99".
  return price.empty() ? fmt::format("USD {}", listDollars) : IAPManager::GetPrettyLocalizedPriceString(price);
}

std::string Checkout::PriceCaption(StoreProductType product) {
  return PriceCaption(product, IAPManager::PriceDollar(product));
}

bool Checkout::IsRefused(StoreProductType product) {
  const auto* store = IAPManager::Instance();
  // A store that is not ready refuses nothing, so buttons stay active until then and Buy itself
  // returns false.
  return store->IsStoreInitialized && !store->AvailableToPurchaseProduct(product);
}

void Checkout::ReportClicked(const Order& order) {
  AppEventManager::Instance()->SendAppEventPurchaseFunnelButtonClicked(order.popupType, order.rowId, order.priceDollar,
                                                                       SecondsSinceLastStep());
}

void Checkout::ReportCancelled(const Order& order) {
  AppEventManager::Instance()->SendAppEventPurchaseFunnelCanceled(order.popupType, order.rowId, order.priceDollar,
                                                                  SecondsSinceLastStep());
}

void Checkout::ReportReached(const Order& order, PurchaseReachedStep step, int beforeCoin, DateTime opened) {
  // Turns a position from 1 into an index from 0: 3 becomes 2, and an order with position 0 also
  // gives 0 instead of -1.
  const int indexInList = std::max(order.position - 1, 0);
  AppEventManager::Instance()->SendAppEventPurchaseFunnelConversionRate(
      order.popupType, step, beforeCoin, indexInList, order.priceDollar,
      static_cast<int>(TotalSeconds(Clock::Now() - opened)));
}

}  // namespace trellway
