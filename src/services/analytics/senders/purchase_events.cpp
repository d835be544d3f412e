/*
 * Reports how coins are bought, earned and spent, and how far players get on the way to a
 * purchase. ProductParameters is the base for anything tied to a shop entry: PurchaseParameters
 * extends it for finished purchases and FunnelParameters for the funnel steps. Coin movements and
 * move packs have builders of their own. The senders rely on shared state that is read during the
 * call, such as the pay count, the current popup and m_TempBox, and some of them also update the
 * box, so they must be called at the right point of a purchase.
 */
#include <algorithm>
#include <functional>

#include <fmt/core.h>

#include "data/player_data_manager.h"
#include "services/analytics/senders/sender_support.h"
#include "shell/popups/popup_manager.h"

namespace trellway {

using namespace senders;

namespace {

// The balance at the moment of the call. Senders that need the one from before a purchase take it
// as an argument instead.
int Balance() { return PlayerDataManager::Instance()->Coin; }

// True only while no payment has been counted, so the events using it must be sent before PayCount
// is raised, or a first purchase is reported as a later one.
bool IsFirstPurchase() { return PlayerDataManager::Instance()->PayCount == 0; }

// Separates the packs of extra moves from the other boosters, which share one list in m_TempBox.
bool IsMovePack(BoosterType type) { return type == BoosterType::Move5 || type == BoosterType::Move1; }

// Takes the earlier balance from the caller, so it stays right even if the coins have already been
// credited.
Parameters ProductParameters(int coinsBefore, int position, float priceDollar) {
  return Parameters()
      .Shared(kProgress, WHERE, NEEDED_COINS_FOR_WHAT, PLAYER_UID)
      .CoinsBefore(coinsBefore)
      .Set("POSITION_IN_THE_LIST", position)
      .Set("PRICE_IN_DOLLAR", priceDollar);
}

// The product type is not an argument: whoever starts the purchase has to put it in m_TempBox
// first, or the event carries the type of an earlier one.
Parameters PurchaseParameters(int coinsBefore, int coinsBought, int position, float priceDollar) {
  return ProductParameters(coinsBefore, position, priceDollar)
      .Set("HOW_MANY_COINS", coinsBought)
      .Set("PRODUCT_TYPE", TextOf(AppEventManager::m_TempBox->coinProductType));
}

Parameters FunnelParameters(PurchaseTypeOfPopup popupType, int coinsBefore, int position, float priceDollar) {
  return ProductParameters(coinsBefore, position, priceDollar)
      .Shared(PLATFORM, PLAYER_LIFE_REMAINS, PLAYER_DAYS_SINCE_INSTALL, PLAYER_DAYS_SINCE_LAST_PURCHASE,
              SESSION_TIME_IN_SECONDS)
      .Set("TYPE_OF_POPUP", TextOf(popupType));
}

// Common to the clicked, canceled and confirmed steps, which differ only in event name and in
// where the balance comes from.
void SendFunnelStep(const char* name, PurchaseTypeOfPopup popupType, int coinsBefore, int position, float priceDollar,
                    int seconds) {
  // Starts the time for the next step. The seconds sent below were worked out by the caller
  // beforehand, so restarting the clock here does not affect them.
  AppEventManager::m_TempBox->PurchaseFunnelStepElapsedTime = Clock::Now();
  AppEventManager::Instance()->SendAppEvent(name, kNoValue,
                                            FunnelParameters(popupType, coinsBefore, position, priceDollar)
                                                .Set("TIME_ELAPSED_SINCE_LAST_STEP_IN_SEC", seconds));
}

// Serves both directions. The amount is passed on as given, so the event name tells whether it was
// earned or spent, along with the balances before and after.
Parameters CoinFlowParameters(int gid, int coinsBefore, int coins, int coinsAfter) {
  return Parameters()
      .Shared(kSpending, PLAYER_UID, PLAYER_LIFE_REMAINS)
      .OfLevel(gid, IS_THIS_LEVEL_EVER_CLEARED)
      .CoinsBefore(coinsBefore)
      .CoinsAfter(coinsAfter)
      .Set("HOW_MANY_COINS", coins);
}

// The balance afterwards is left out because a free pack has none to report; the paid sender adds
// it.
Parameters MovePackParameters(int gid, int coinsBefore) {
  return Parameters()
      .Shared(kTimeStamp, kSpending, kProgress, PLAYER_LIFE_REMAINS, PLAYER_DAYS_SINCE_INSTALL, PLAYER_UID)
      .OfLevel(gid, kLevelKind)
      .CoinsBefore(coinsBefore);
}

}  // namespace

void AppEventManager::SendAppEventCoinPurchased(int gid, int userCoinBefore, int getCoin, int listIndexByPosition,
                                                float priceDollar, std::optional<CoinCategory> where) {
  // Kept in a variable because the category is optional and can only be added after the chain is
  // complete.
  Parameters parameters =
      PurchaseParameters(userCoinBefore, getCoin, listIndexByPosition, priceDollar)
          .Shared(kTimeStamp, kSpending, PLAYER_LIFE_REMAINS, PLAYER_DAYS_SINCE_LAST_LOGIN,
                  PLAYER_DAYS_SINCE_LAST_PURCHASE, SESSION_TIME_IN_SECONDS, SESSION_COUNT_CLEAR, SESSION_COUNT_FAIL)
          .OfLevel(gid, kLevelNumber)
          .Set("IS_FIRST_TIME_PURCHASE", IsFirstPurchase());
  // The shared WHERE is already in the set through ProductParameters. A given category is set
  // after it under this name; without one, the shared value is what remains.
  if (where) parameters.Set("WHERE", Common::GetCoinCategroyString(*where));
  SendAppEvent("COIN_PURCHASED_M", getCoin, std::move(parameters));
}

// The event value is the price in dollars, whereas SendAppEventCoinPurchased sends the number of
// coins for the same purchase.
void AppEventManager::SendAppEventPurchased(int /*gid*/, int userCoinBefore, int getCoin, int listIndexByPosition,
                                            float priceDollar) {
  SendAppEvent("PURCHASES_M", WidenDecimal(priceDollar),
               PurchaseParameters(userCoinBefore, getCoin, listIndexByPosition, priceDollar)
                   .Shared(kSpending, PLAYER_DAYS_SINCE_LAST_SESSION_END, PLAYER_DAYS_SINCE_LAST_PURCHASE, PLATFORM)
                   .Set("IS_FIRST_TIME_PURCHASE", IsFirstPurchase()));
}

// Sent without checking that this really is the first purchase; the caller has to make sure of
// that. The value is the time since the account was created, so the event shows how long players
// take to pay.
void AppEventManager::SendAppEventFirstTimePurchase(int gid, int userCoinBefore, int getCoin, int listIndexByPosition,
                                                    float priceDollar, int iid) {
  SendAppEvent("FIRST_TIME_PURCHASE_M", Common::GetDurationAfterAccountCreated(),
               PurchaseParameters(userCoinBefore, getCoin, listIndexByPosition, priceDollar)
                   .Shared(kTimeStamp, kSession, PLAYER_LIFE_REMAINS, PLAYER_DAYS_SINCE_INSTALL,
                           PLAYER_DAYS_SINCE_LAST_LOGIN, PLAYER_DATE_OF_INSTALL)
                   .OfLevel(gid, kLevelNumber)
                   .Set("PRODUCT_ID_INTERNAL", std::to_string(iid)));
}

void AppEventManager::SendAppEventCoinEarned(int gid, int userCoinBefore, int getCoin, int userCoinAfter,
                                             ItemEarnedBy rewardEarnedBy) {
  SendAppEvent("COIN_EARNED_M", getCoin,
               CoinFlowParameters(gid, userCoinBefore, getCoin, userCoinAfter)
                   .Shared(kProgress, PLAYER_DAYS_SINCE_INSTALL, PLAYER_DAYS_SINCE_LAST_LOGIN)
                   .Set("EARNED_BY", TextOf(rewardEarnedBy)));
}

void AppEventManager::SendAppEventCoinConsumed(int usedCoin, int gid, int userCoinBefore, int userCoinAfter,
                                               CoinCategory byWhere, std::string_view specific_type, int iid) {
  // Added before the event is built, so a total read from the box during the build includes this
  // spending. Each call adds again, so one spending must be reported once.
  m_TempBox->TotalSpentCoin += usedCoin;
  // SPECIFIC_TYPE joins the text and the id, so "Hammer" with id 12 is sent as "Hammer (12)".
  SendAppEvent("COIN_CONSUMED_M", usedCoin,
               CoinFlowParameters(gid, userCoinBefore, usedCoin, userCoinAfter)
                   .Shared(kTimeStamp, kSession, WHERE)
                   .OfLevel(gid, kLevelNumber)
                   .Set("CATEGORY", Common::GetCoinCategroyString(byWhere))
                   .Set("SPECIFIC_TYPE", fmt::format("{} ({})", specific_type, iid))
                   .Set("LEVEL_PLAY_TYPE", GetLevelPlayTypeWithoutMapDataMain(gid)));
}

void AppEventManager::SendAppEventMovePackPurchased(BoosterType type, int gid, int movePackPriceCoin, int continueCount,
                                                    int userCoinBefore, int userCoinAfter,
                                                    GoalsLeft countOfEachTargetRemainCount) {
  // Looks at the popup open right now, so the event has to be sent before the game-over popup
  // gives way to another one.
  const bool onGameOver = PopupManager::Instance()->CurrentPopupType == PopupType::PopupGameOver;
  // Used only if m_TempBox says the purchase was made on game over; otherwise THROUGH_WHERE is
  // "Ingame Icon". MOVE_PACK_PURCHASED_POPUP_TYPE depends on the popup alone.
  const char* gameOverScreen = onGameOver ? "Game Over Screen - Only 1 left" : "Game Over Screen - Normal";
  // Any type other than Move1 is described as five moves, so a pack of another size would need its
  // own text here.
  const char* moves = type == BoosterType::Move1 ? "1 Moves for " : "5 Moves for ";
  // Counts only boosters that are not move packs: a list with two other boosters and one Move5
  // gives 2.
  const auto boostersUsed = std::ranges::count_if(m_TempBox->listUsedBoosterOrder, std::not_fn(IsMovePack));
  // The continue count covers the packs bought earlier in the level, so the first purchase passes
  // 0 and is reported as 1.
  SendAppEvent("MOVE_PACK_PURCHASED_M", movePackPriceCoin,
               MovePackParameters(gid, userCoinBefore)
                   .Shared(BUFFS_APPLIED)
                   .CoinsAfter(userCoinAfter)
                   .Set("SPECIFIC_TYPE", fmt::format("{}{} Coins", moves, movePackPriceCoin))
                   .Set("PRICE_IN_COINS", movePackPriceCoin)
                   .Set("PURCHASE_COUNT_INCLUDING_THIS", continueCount + 1)
                   .Set("LEVEL_OBJECTIVE_LEFT", Sum(countOfEachTargetRemainCount))
                   .Set("COUNT_ALREADY_SPENT_INGAME_ITEM", static_cast<int>(boostersUsed))
                   .Set("THROUGH_WHERE", m_TempBox->isPurchaseInGameOver ? gameOverScreen : "Ingame Icon")
                   .Set("MOVE_PACK_PURCHASED_POPUP_TYPE", onGameOver ? "Just One" : "More than one"));
}

// Sends no event value because no coins are spent; the number of moves comes from the caller and
// PURCHASED_BY tells how they were obtained.
void AppEventManager::SendAppEventFreeMovePackPurchased(int gid, int moveCount, int userCoinBefore,
                                                        FreeMovePackPurchasedBy purchasedBy) {
  SendAppEvent("FREE_MOVE_PACK_PURCHASED_M", kNoValue,
               MovePackParameters(gid, userCoinBefore)
                   .Shared(DID_PLAYER_EVER_PAY)
                   .Set("NUMBER_OF_MOVES_GIVEN", moveCount)
                   .Set("PURCHASED_BY", TextOf(purchasedBy)));
}

// Opens the funnel and starts its clock. It does not go through SendFunnelStep, since no product
// has been picked yet and there is no position or price to send.
void AppEventManager::SendAppEventPurchaseFunnelPopupShown(PurchaseTypeOfPopup popupType) {
  m_TempBox->PurchaseFunnelStepElapsedTime = Clock::Now();
  SendAppEvent(
      "PURCHASE_FUNNEL_POPUP_SHOWN_M_1", kNoValue,
      Parameters()
          .Shared(kTimeStamp, kProgress, WHERE, NEEDED_COINS_FOR_WHAT, PLAYER_UID, PLATFORM, PLAYER_LIFE_REMAINS,
                  PLAYER_DAYS_SINCE_INSTALL, PLAYER_DAYS_SINCE_LAST_PURCHASE, PLAYER_COIN_BALANCE_BEFORE_EVENT)
          .Set("TYPE_OF_POPUP", TextOf(popupType)));
}

void AppEventManager::SendAppEventPurchaseFunnelButtonClicked(PurchaseTypeOfPopup popupType, int listIndexByPosition,
                                                              float priceDollar, int popupOpenDurationTimeSec) {
  // No coins have been credited at a click, so the current balance is also the one before the
  // purchase.
  SendFunnelStep("PURCHASE_FUNNEL_BUTTON_CLICKED_M_1", popupType, Balance(), listIndexByPosition, priceDollar,
                 popupOpenDurationTimeSec);
}

// Reports the current balance like the click does, as a canceled purchase leaves it unchanged.
void AppEventManager::SendAppEventPurchaseFunnelCanceled(PurchaseTypeOfPopup popupType, int listIndexByPosition,
                                                         float priceDollar, int popupOpenDurationTimeSec) {
  SendFunnelStep("PURCHASE_FUNNEL_CANCELED_M_1", popupType, Balance(), listIndexByPosition, priceDollar,
                 popupOpenDurationTimeSec);
}

void AppEventManager::SendAppEventPurchaseFunnelConfirmed(PurchaseTypeOfPopup popupType, int userCoinBefore,
                                                          int listIndexByPosition, float priceDollar,
                                                          int popupOpenDurationTimeSec) {
  // The earlier balance is passed in because the current one may already contain the bought coins
  // by the time of the confirmation.
  SendFunnelStep("PURCHASE_FUNNEL_CONFIRMED_M_1", popupType, userCoinBefore, listIndexByPosition, priceDollar,
                 popupOpenDurationTimeSec);
}

// Sums up the whole popup in one event and leaves the step clock alone, so it can be sent next to
// the step events without disturbing their times.
void AppEventManager::SendAppEventPurchaseFunnelConversionRate(PurchaseTypeOfPopup popupType, PurchaseReachedStep step,
                                                               int userCoinBefore, int listIndexByPosition,
                                                               float priceDollar, int popupOpenDurationTimeSec) {
  // Only Purchased gives 1. The step text starts counting at 1, so the step whose enum value is 0
  // is sent as "1." followed by its name; the ad funnel uses its enum value without adding one.
  SendAppEvent("PURCHASE_FUNNEL_CONVERSION_RATE_M_1", step == PurchaseReachedStep::Purchased ? 1 : 0,
               FunnelParameters(popupType, userCoinBefore, listIndexByPosition, priceDollar)
                   .Set("PURCHASE_STEP_REACHED", fmt::format("{}. {}", static_cast<int>(step) + 1, TextOf(step)))
                   .Set("TIME_ELAPSED_SINCE_POPUP_OPENED", popupOpenDurationTimeSec));
}

}  // namespace trellway
