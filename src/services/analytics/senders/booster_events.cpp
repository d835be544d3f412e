/*
 * Reports boosters being used, earned and bought. StockParameters is the base for in-game items,
 * and UseParameters extends it with the state of the level; boosters chosen before a level go
 * through PreBoosterParameters instead. The paid-use sender also keeps running counts in the
 * shared m_TempBox, so its order of reading and updating matters.
 */
#include "services/analytics/senders/sender_support.h"
#include "services/analytics/text_table.h"

namespace trellway {

using namespace senders;

namespace {

// Names by booster index; SendAppEventPreBoosterUsed reports an empty name for an index that has
// no row.
constexpr TextRow<int> kPreBoosterNames[] = {{0, "+3 MOVE"}, {1, "2*2 block +2"}, {2, "3*3 block +2"}};

Parameters StockParameters(BoosterType type, int stock) {
  return Parameters().Set("ITEM_TYPE", Common::GetBoosterName(type)).Set("NUMBER_OF_THIS_ITEM_IN_STOCK", stock);
}

// The stock is passed on as given, so the caller decides whether it is the amount before or after
// the use.
Parameters UseParameters(int gid, int stock, BoosterType type, int movesGiven, int movesLeft, int goalsLeft) {
  return StockParameters(type, stock)
      .Shared(PLAYER_LIFE_REMAINS)
      .OfLevel(gid, kLevelKind)
      .Set("LEVEL_OBJECTIVE_LEFT", goalsLeft)
      .Set("NUMBER_OF_MOVES_GIVEN", movesGiven)
      .Set("NUMBER_OF_MOVES_LEFT", movesLeft);
}

Parameters PreBoosterParameters(int gid, std::string_view name) {
  return Parameters()
      .Shared(PLAYER_LIFE_REMAINS, PLAYER_DAYS_SINCE_INSTALL, DID_PLAYER_EVER_PAY, PLAYER_TOTAL_SPENT_IN_DOLLAR)
      .OfLevel(gid, LEVEL_NUMBER)
      .Set("BOOSTER_TYPE", name);
}

}  // namespace

void AppEventManager::SendAppEventInGameItemUsed(int gid, int price, int prevNumOfItem, BoosterType itemType,
                                                 int givenMoveCount, int remainMoveCount,
                                                 GoalsLeft countOfEachTargetRemainCount) {
  // A reference, so the updates below land in the shared box and not in a copy.
  AppEventTempBox& box = m_TempBox;
  // Raised before the event is built, so whatever reads this total during the build already counts
  // the current item.
  ++box.TotalSpendInGameItemsCount;
  SendAppEvent(
      "ITEM_INGAME_USED_M", price,
      UseParameters(gid, prevNumOfItem, itemType, givenMoveCount, remainMoveCount, Sum(countOfEachTargetRemainCount))
          .Shared(kTimeStamp, DYNAMIC_BALANCING, BUFFS_APPLIED, PLAYER_UID)
          .Set("ITEM_PRICE_IN_COIN", price)
          .Set("NUMBER_OF_ITEMS_ALREADY_USED", box.NumOfItemsAlreadyUsedInLevel)
          .Set("ITEM_TYPE_USED_RIGHT_BEFORE", EnumName(box.itemTypeUsedRightBefore)));
  // Updated only after sending, because the event describes what came before this item. The first
  // item of a level reports 0 already used, the second reports 1 and the type of the first,
  // provided the box was reset between levels.
  ++box.NumOfItemsAlreadyUsedInLevel;
  box.itemTypeUsedRightBefore = itemType;
}

// Leaves the counts in m_TempBox alone, so a free item does not show up as an earlier use in the
// next paid event.
void AppEventManager::SendAppEventFreeInGameItemUsed(int gid, int prevNumOfItem, BoosterType itemType,
                                                     int givenMoveCount, int remainMoveCount,
                                                     GoalsLeft countOfEachTargetRemainCount) {
  SendAppEvent(
      "FREE_INGAME_ITEM_USED_M", kNoValue,
      UseParameters(gid, prevNumOfItem, itemType, givenMoveCount, remainMoveCount, Sum(countOfEachTargetRemainCount)));
}

void AppEventManager::SendAppEventInGameItemEarned(BoosterType itemType, ItemEarnedBy earnedBy, int NumOfEarnedItem,
                                                   int /*price*/, int prevNumOfItem) {
  SendAppEvent("INGAME_ITEM_EARNED_M", NumOfEarnedItem,
               StockParameters(itemType, prevNumOfItem)
                   .Shared(kProgress, kTimeStamp, PLAYER_DAYS_SINCE_INSTALL)
                   .Set("HOW_MANY_ITEMS", NumOfEarnedItem)
                   .Set("EARNED_BY", TextOf(earnedBy)));
}

// Takes an index and looks up the name, while SendAppEventPreBoosterPurchased receives the name
// ready-made; both must use the same wording for their BOOSTER_TYPE values to match.
void AppEventManager::SendAppEventPreBoosterUsed(int gid, int boosterTypeIndex) {
  SendAppEvent("PREBOOSTER_USED", kNoValue,
               PreBoosterParameters(gid, TextFor(boosterTypeIndex, kPreBoosterNames, "")).Shared(BUFFS_APPLIED));
}

void AppEventManager::SendAppEventPreBoosterPurchased(int gid, std::string_view boosterType) {
  SendAppEvent("PREBOOSTER_PURCHASED", kNoValue, PreBoosterParameters(gid, boosterType));
}

void AppEventManager::SendAppEventPreBoosterBuyAndStock() { SendAppEvent("PREBOOSTER_BUY_AND_STOCK", 1); }

}  // namespace trellway
