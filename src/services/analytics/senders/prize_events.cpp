/*
 * Reports what players win from spins, slots and boxes. SpinParameters serves the daily spin and
 * the Halloween slot, which therefore share their access and spin-type fields, and BoxParameters
 * serves the two box events. The slot translates its prize through kSlotPrizes, while the daily
 * spin and the boxes take their reward texts from Common. The balance and the time of the last
 * daily bonus are read from the player data at the moment of sending.
 */
#include <algorithm>

#include "data/player_data_manager.h"
#include "services/analytics/senders/sender_support.h"

namespace trellway {

using namespace senders;

namespace {

// The texts in SendAppEventSeansonSpinEventCollected spell out this number, so the two have to
// change together.
constexpr int kSpinBalanceThreshold = 50;
// Opening exactly this many boxes makes the event value of SendAppEventRandomBoxResult 1; fewer or
// more give 0.
constexpr int kBoxesOfAConversion = 2;

struct SlotPrize {
  ServerItemIndex item;
  const char* name;
  // Worth of one piece in coins. SendAppEventHalloweenSlot multiplies it by the count to get the
  // event value.
  int coinsEach;
};

// A row with 0 coins keeps its name in the report but adds nothing to the value.
constexpr SlotPrize kSlotPrizes[] = {
    {ServerItemIndex::Coin, "Coin", 1},
    {ServerItemIndex::BoosterHammer, "Hammer", 8},
    {ServerItemIndex::BoosterCandyPack, "Bomb", 29},
    {ServerItemIndex::BoosterShuffle, "Shuffle", 0},
    {ServerItemIndex::BoosterHBomb, "HBomb", 19},
    {ServerItemIndex::BoosterVBomb, "VBomb", 19},
    {ServerItemIndex::PreBoosterPlusMove, "BoosterMove3", 0},
    {ServerItemIndex::PreBoosterHBomb, "BoosterHVBomb", 3},
    {ServerItemIndex::PreBoosterSimpleBomb, "BoosterBomb", 3},
};

// An item without a row is reported as "ETC" and worth 0 coins, so a new prize needs a row here to
// be counted.
SlotPrize SlotPrizeOf(ServerItemIndex item) {
  const auto* row = std::ranges::find(kSlotPrizes, item, &SlotPrize::item);
  return row != std::end(kSlotPrizes) ? *row : SlotPrize{item, "ETC", 0};
}

// Depends on the stored time still being that of the previous bonus; once it is set to the
// present, the result drops to about 0.
double DaysSinceDailyBonus() {
  return TotalDays(Clock::Now() - PlayerDataManager::Instance()->lastRecvDailyBonusDateTime);
}

// The days are cut to whole ones here, so 1.9 is sent as 1, while the daily spin also sends the
// uncut number as its event value.
Parameters SpinParameters(eHalloweenSlotAccessed access, eHalloweenSpinType spinType) {
  return Parameters()
      .Shared(kTimeStamp, DID_PLAYER_EVER_PAY, PLAYER_DAYS_SINCE_INSTALL, PLAYER_LEVEL_HIGHEST_PLAYABLE,
              SESSION_TIME_IN_SECONDS)
      .Set("ACCESSED_BY", AppEventManager::ToHalloweenAccess(access))
      .Set("DAYS_SINCE_LAST_BONUS_COLLECTED", static_cast<int>(DaysSinceDailyBonus()))
      .Set("SPIN_TYPE", EnumName(spinType));
}

Parameters BoxParameters() {
  return Parameters().Shared(kAccount, kTimeStamp, DID_PLAYER_EVER_PAY, PLATFORM, SESSION_TIME_IN_MINUTES);
}

}  // namespace

void AppEventManager::SendAppEventDailySpinBonusCollected(bool isAutoPopup, int spinIndex, ServerItemIndex iid,
                                                          int /*rewardValue*/, bool spinByCoin) {
  // Translates the two flags into the enums of the Halloween slot, so that both events use the
  // same wording for access and spin type.
  const auto access = isAutoPopup ? eHalloweenSlotAccessed::AUTOMATIC : eHalloweenSlotAccessed::ICON;
  SendAppEvent("DAILY_SPIN_COLLECTED", DaysSinceDailyBonus(),
               SpinParameters(access, spinByCoin ? eHalloweenSpinType::Coin : eHalloweenSpinType::Free)
                   .Shared(PLAYER_STAGE_HIGHEST_PLAYABLE, PLAYER_UID, PLAYER_COIN_BALANCE_BEFORE_EVENT)
                   .Set("REWARD_INDEX", spinIndex)
                   .Set("REWARD_TYPE", Common::GetServerItemRewardType(iid, true)));
}

void AppEventManager::SendAppEventSeansonSpinEventCollected(std::string_view eventName, int gid, int retryCount,
                                                            int spinIndex, std::string_view rewardType) {
  // Uses the balance at the moment of sending. Exactly 50 coins is not short and counts as "Up";
  // 49 counts as "Under". Whether the spin was free is decided separately, by a retry count of 0.
  const bool isShort = PlayerDataManager::Instance()->Coin < kSpinBalanceThreshold;
  SendAppEvent("COMMONEVENT_SPIN_COLLECTED", kNoValue,
               Parameters()
                   .Shared(DID_PLAYER_EVER_PAY, PLATFORM, PLAYER_COIN_BALANCE_BEFORE_EVENT)
                   .OfLevel(gid, LEVEL_NUMBER)
                   .Set("COMMONEVENT_SPIN_COUNT", retryCount)
                   .Set("COMMONEVENT_SPIN_TYPE", isShort ? "50 Coin Under Spin" : "50 Coin Up Spin")
                   .Set("COMMONEVENT_ITEM_INDEX", spinIndex)
                   .Set("COMMONEVENT_NAME", eventName)
                   .Set("SPIN_TYPE", retryCount == 0 ? "Free" : "Coin")
                   .Set("COMMONEVEBT_SPIN_REWARD_TYPE", rewardType));
}

void AppEventManager::SendAppEventHalloweenSlot(int userCoinBefore, int userCoinAfter, eHalloweenSlotAccessed access,
                                                ServerItemIndex rewardIndex, int count, eHalloweenSpinType spintype) {
  // Three pieces of BoosterCandyPack are worth 3 * 29 = 87 coins as the event value; three of
  // BoosterShuffle are worth 0.
  const SlotPrize prize = SlotPrizeOf(rewardIndex);
  SendAppEvent("HALLOWEEN_SLOT_COLLECTED", prize.coinsEach * count,
               SpinParameters(access, spintype)
                   .Shared(SESSION_TIME_IN_MINUTES)
                   .CoinsBefore(userCoinBefore)
                   .CoinsAfter(userCoinAfter)
                   .Set("REWARD_INDEX", static_cast<int>(rewardIndex))
                   .Set("REWARD_TYPE", prize.name));
}

// The value marks the conversion, while HOW_MANY_BOXES_OPENED keeps the real count, so results
// with other counts stay distinguishable.
void AppEventManager::SendAppEventRandomBoxResult(int howManyBoxesOpened, int /*gid*/, bool /*openByCoin*/,
                                                  int /*ownedCoin*/, ServerItemIndex iid, int rewardValue,
                                                  bool allOpen) {
  SendAppEvent("RANDOMBOX_CONVERSION_M", howManyBoxesOpened == kBoxesOfAConversion ? 1 : 0,
               BoxParameters()
                   .Set("HOW_MANY_BOXES_OPENED", howManyBoxesOpened)
                   .Set("USED_ALL_OPEN", allOpen)
                   .Set("REWARD_TYPE", Common::GetServerItemRewardType(iid, true))
                   .Set("REWARD_TYPE_SPECIFIC", Common::GetServerItemRewardTypeSpecific(iid, rewardValue)));
}

// Takes no reward data, since closing the popup yields none; it adds progress to the box
// parameters instead.
void AppEventManager::SendAppEventRandomBoxClosedByX() {
  SendAppEvent("RANDOMBOX_CLOSED_BY_X", kNoValue, BoxParameters().Shared(kProgress));
}

}  // namespace trellway
