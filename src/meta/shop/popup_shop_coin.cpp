/*
 * Runs the coin shop: it builds an order for each visible coin pack, fills the bundles, and offers
 * coins for watching a video. Start settles the popup type before any order is made, because the
 * orders copy it. A tap sends the pack's order to Checkout and keeps a copy in buying, which the
 * later funnel events and the coin effect read. A delivery or a cancellation moves the reached
 * step on, and closing reports that step unless the purchase has already done so. Both video
 * offers are paid out through one shared function.
 */
#include "meta/shop/popup_shop_coin.h"

#include <fmt/format.h>

#include "data/events/calendars.h"
#include "data/localizing_string_manager.h"
#include "data/player_data_manager.h"
#include "data/server_data_table.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/ads/ad_network_manager.h"
#include "meta/shop/items_shop_coin_package.h"
#include "platform/preferences.h"
#include "services/analytics/app_event_common_parameters.h"
#include "services/analytics/app_event_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/popup_reward_items.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/ui_manager.h"

namespace trellway {
namespace {

constexpr const char* kLastFreeCoinKey = "LastDailyFreeCoin";
constexpr Vec2 kCoinPileInRow{-165, 0};

// One count goes to each of the four boosters and the other to each of the three pre-boosters. The
// Booster Bundle, with 2 and 3, therefore holds 8 boosters and 9 pre-boosters besides its 300
// coins.
ShopCoinPackageData Bundle(std::string name, int coins, float dollars, int eachBooster, int eachPreBooster) {
  using enum ServerItemIndex;
  return {std::move(name),
          coins,
          dollars,
          {{BoosterCandyPack, eachBooster},
           {BoosterVBomb, eachBooster},
           {BoosterHBomb, eachBooster},
           {BoosterHammer, eachBooster},
           {PreBoosterPlusMove, eachPreBooster},
           {PreBoosterHBomb, eachPreBooster},
           {PreBoosterSimpleBomb, eachPreBooster}}};
}

void SetLabel(const Object* parent, std::string_view child, std::string text) {
  parent->Find(child)->Get<Text>()->SetText(std::move(text));
}

void PayForVideo(AdAccessedBy accessedBy, ItemEarnedBy earnedBy) {
  constexpr int kNoLevel = -1;
  // The same constant is credited and shown in the reward popup, so the two cannot differ.
  constexpr int kCoins = PopupShopCoin::kCoinsForVideo;

  AppEventManager::Instance()->SendAppEventAdCompleteSimple(accessedBy);
  PlayerDataManager::Instance()->RewardServerItem(ServerItemIndex::Coin, kCoins, earnedBy, kNoLevel,
                                                  /*holdOnUpdateCoin=*/true);
  PopupManager::Instance()
      ->Open<PopupRewardItems>(PopupType::PopupRewardItems, {.enableOverlapPopup = true})
      ->SetData(ServerItemIndex::Coin, kCoins);
}

// A popup that spends coins gets the bar back on top; a level has no bar otherwise.
void HandCoinBarBack() {
  using enum PopupType;
  // Read after the shop has closed itself, so that it tells which popup the player returns to.
  const PopupType top = PopupManager::Instance()->CurrentPopupType;
  const bool isInLevel = SceneControlManager::Instance()->CurrentSceneType == SceneType::Game;
  const bool offersToContinue = isInLevel && (top == PopupGameOver || top == PopupGameOverCollectInfo);
  // The two game over popups count only within a level. Outside a level, with none of the listed
  // popups on top, the bar is left as it is.
  if (top == PopupInGameItemStore || top == PopupSlotGame || offersToContinue) {
    UIManager::Instance()->SetCoinCurrencyMenuLayer(true);
  } else if (isInLevel) {
    UIManager::Instance()->HideCoinCurrentMenuLayer();
  }
}

}  // namespace

const std::array<ShopCoinPackageData, 5> PopupShopCoin::shopCoinPackageData = {
    Bundle("Sale Bundle", 20, 9.99f, 1, 1),       //
    Bundle("Special Bundle", 100, 19.99f, 1, 1),  //
    Bundle("Booster Bundle", 300, 49.99f, 2, 3),  //
    Bundle("VIP Bundle", 500, 69.99f, 2, 3),      //
    Bundle("VVIP Bundle", 1000, 99.99f, 3, 5),
};

ShopCoinPackageData PopupShopCoin::NamedBundle(std::size_t index) {
  // Works on a copy, so the shared table keeps its own names; at() throws for an index past the
  // fifth bundle.
  ShopCoinPackageData bundle = shopCoinPackageData.at(index);
  // Keys count from 1: index 0 reads SHOP_BUNDLE_NAME_1.
  bundle.name = LocalizingStringManager::GetLangValue(fmt::format("SHOP_BUNDLE_NAME_{}", index + 1));
  return bundle;
}

// ---- Opening and closing

void PopupShopCoin::Start() {
  IsCloseEvent = true;
  DarkenBackdrop(ImageBackBlocking);
  Popup::Start();
  // Has to precede the two Init calls, which copy the type into every order and bundle.
  if (IsDouble()) purchaseTypeOfPopup = PurchaseTypeOfPopup::Double_Coin_Store;
  // Lets the funnel events name the right shop even if the player closes it without tapping a
  // pack.
  buying.popupType = purchaseTypeOfPopup;
  InitViewMain();
  InitCoinPackageData();

  AppEventManager::Instance()->SendAppEventPurchaseFunnelPopupShown(purchaseTypeOfPopup);
  UIManager::Instance()->SetCoinCurrencyMenuLayer(true);
  // Only the regular shop reports the opening step of the video funnel.
  if (coinShopType == CoinShopType::Regular) SetAdCompletedStepReached(AdCompletedStepReached::Popup_Opened);
  if (ObjDailyFreeCoin) OfferDailyFreeCoin();
}

void PopupShopCoin::InitViewMain() {
  // There are never more packs than views, so AddCoinPack can index the views by the number of
  // packs so far.
  const std::size_t places = std::min(listItem.size(), kCoinPackCount);
  for (const PacketDataSpecCoin& row : ServerDataTable::Instance()->m_dicTableCoin) {
    // A hidden row takes no place: if the second row has view 0, the third row fills the second
    // view.
    if (row.view != 0 && coinPacks.size() < places) AddCoinPack(row);
  }
  for (std::size_t i = coinPacks.size(); i < listItem.size(); ++i) listItem[i]->SetActive(false);
}

void PopupShopCoin::AddCoinPack(const PacketDataSpecCoin& row) {
  const Object* view = listItem[coinPacks.size()];
  // Read before the pack is added, so it is the place the new pack will get.
  const auto index = static_cast<int>(coinPacks.size());
  // The product follows the place in the shop, not the row's id: the third visible row sells Coin1
  // + 2 and has position 3. In the double shop a row of 100 coins gives an order for 200. The
  // reference is good only until the next pack is added.
  const Order& pack =
      coinPacks.emplace_back(Order{.product = StoreProductType::Coin1 + index,
                                   .coins = IsDouble() ? 2 * row.coin : row.coin,
                                   .doubleShop = DoubleShopEffectOf(coinShopType),
                                   .priceDollar = row.price,
                                   .popupType = purchaseTypeOfPopup,
                                   .productType = IsDouble() ? CoinPurchasedProductType::Double_Coin_Pack
                                                             : CoinPurchasedProductType::Regular_Coin_Pack,
                                   .position = index + 1,
                                   .rowId = row.lid});

  SetLabel(view, "Text_Price2", std::to_string(row.coin));
  if (IsDouble()) {
    SetLabel(view, "Text_X2", std::to_string(pack.coins));
  } else {
    // The double shop's views have no such badge, so it may be looked up only in this branch.
    Object* badge = view->Find("Tween/GroupRateMore");
    badge->SetActive(row.rate != 0);
    SetLabel(badge, "Text_RatePercent", fmt::format("{}%", row.rate));
  }
  const Object* button = view->Find("Button_Buy");
  // The row's own dollar price is shown while the store has no price to give.
  button->GetInChildren<Text>()->SetText(Checkout::PriceCaption(pack.product, row.price));
  button->Get<Button>()->SetInteractable(!Checkout::IsRefused(pack.product));
}

void PopupShopCoin::InitCoinPackageData() {
  for (std::size_t i = 0; i < shopCoinPackageBehavior.size(); ++i) {
    // Views and bundles are matched by index, so the template may have at most five of these
    // views.
    shopCoinPackageBehavior[i]->SetData(NamedBundle(i), StoreProductType::CoinPackage_1 + static_cast<int>(i),
                                        coinShopType, purchaseTypeOfPopup);
  }
}

void PopupShopCoin::OnEventClose() {
  // A second close must not send the funnel event or hand the coin bar back again.
  if (IsClosed()) return;
  // A purchase may have set the hold for its coin effect, and closing must not leave it set.
  UIManager::holdOnUpdateCoin = false;
  UIManager::Instance()->SetCoinCurrencyMenuLayer(false);
  Popup::OnEventClose();
  HandCoinBarBack();
  // A purchase sends its own event on delivery. Otherwise the step is still PopupOpened, or
  // ClickedPurchaseButton after a cancelled payment.
  if (purchaseReachedStep != PurchaseReachedStep::Purchased) {
    SendAppEventPurchaseFunnel(PlayerDataManager::Instance()->Coin, purchaseReachedStep);
  }
  PeriodEventData::CheckAndOpenPopup();
}

// ---- Coin packs

void PopupShopCoin::OnPressPurchaseButton(std::size_t orderIndex) {
  // Ignores a tap on a view that got no pack.
  if (orderIndex >= coinPacks.size()) return;
  if (!Checkout::Buy(coinPacks[orderIndex], {this, std::bind_front(&PopupShopCoin::OnPurchaseSuccess, this)},
                     {this, [this] { OnPurchaseCancelled(); }})) {
    return;
  }
  // Copied only once Buy has accepted, so a tap that starts nothing leaves the previous order in
  // place.
  buying = coinPacks[orderIndex];
  Checkout::ReportClicked(buying);
}

void PopupShopCoin::OnPurchaseSuccess(const Delivery& delivery) {
  purchaseReachedStep = PurchaseReachedStep::Purchased;
  // The balance from before the delivery is passed on, because the player's coins have already
  // grown by now.
  SendAppEventPurchaseFunnel(delivery.coinsBefore, purchaseReachedStep);

  Owned<> afterFly;
  // Checkout counts the payment before it calls back, so a first payment in the regular shop has
  // already set this flag. The double shop then opens once the coins have flown, and the back key
  // is off until then.
  if (PlayerDataManager::Instance()->EnabledDoubleShopCoin) {
    DisableBackKey = true;
    afterFly = {this, [this] { OpenDoubleShopCoinAfterPurchased(); }};
  }
  UIManager::holdOnUpdateCoin = delivery.coinsGot > 0;
  // Positions count from 1, so the pack at position 3 sends its coins from listItem[2].
  UIManager::Instance()->ShowGetCoinEffect(listItem[static_cast<std::size_t>(buying.position - 1)], kCoinPileInRow,
                                           std::move(afterFly), delivery.coinsGot);
}

// Runs only when the player cancelled the payment; Checkout answers other failures with its own
// popup.
void PopupShopCoin::OnPurchaseCancelled() {
  Checkout::ReportCancelled(buying);
  purchaseReachedStep = PurchaseReachedStep::ClickedPurchaseButton;
}

void PopupShopCoin::OpenDoubleShopCoinAfterPurchased() {
  // Closing first also clears the coin hold and hands the bar back before the next popup opens.
  OnEventClose();
  AppEventManager::m_TempBox->adAccessedBy = AdAccessedBy::Coin_Store_Automatic_Popup;
  PopupManager::Instance()->Open(PopupType::PopupCoinDoubleShop);
}

void PopupShopCoin::SendAppEventPurchaseFunnel(int beforeCoin, PurchaseReachedStep step) {
  Checkout::ReportReached(buying, step, beforeCoin, PopupOpenDateTime);
}

// ---- Coins for a video

void PopupShopCoin::SendAppEventAdWatchingFunnel(int beforeCoin, AdCompletedStepReached step) {
  SendAdWatchingStep(beforeCoin, step, AdRewardType::Coin, 1, AdAccessedBy::Coin_Store_Popup);
}

bool PopupShopCoin::IsDailyFreeCoinWaiting() {
  // With no stored date, or one that cannot be parsed, the coins count as not yet taken.
  const std::optional<DateTime> lastTaken = ParseDateTime(Prefs().GetString(kLastFreeCoinKey));
  return !lastTaken || AppEventCommonParameters::IsDifferentDay(*lastTaken);
}

void PopupShopCoin::OfferDailyFreeCoin() {
  ObjDailyFreeCoin->SetActive(IsDailyFreeCoinWaiting());
  // Reads back the state just set, so the stored date is parsed only once.
  if (!ObjDailyFreeCoin->IsActiveSelf()) return;
  UIManager::HasEnteredFreeCoinShop = true;
  UIManager::Instance()->HideDailyFreeCoinTag();
}

void PopupShopCoin::OnPressDailyFreeCoin() {
  AdNetworkManager::Instance()->ShowRewardAVIAd({this, [this](bool) { OnDailyFreeCoinWatched(); }});
}

void PopupShopCoin::OnDailyFreeCoinWatched() {
  UIManager::Instance()->HideDailyFreeCoinTag();
  // Set first, so that it is saved along with the coins.
  Prefs().SetString(kLastFreeCoinKey, FormatDateTime(Clock::Now()));
  ObjDailyFreeCoin->SetActive(false);
  PayForVideo(AdAccessedBy::DailyFreeCoin, ItemEarnedBy::Free_Coin);
}

// The row hides itself at the start for a player it is not meant for.
void CoinShopAdCoinItem::Start() { Owner()->SetActive(PlayerDataManager::Instance()->IsHighLevelNonPayingUser()); }

void CoinShopAdCoinItem::OnRewardADButtonEvent() {
  const auto onWatched = [this](bool) {
    PayForVideo(AdAccessedBy::Coin_Store_Popup, ItemEarnedBy::AD_Watching_Reward);
    // Nothing here shows the row again, so it is gone for as long as this shop stays open.
    Owner()->SetActive(false);
  };
  AdNetworkManager::Instance()->ShowRewardAVIAd({this, onWatched});
}

}  // namespace trellway
