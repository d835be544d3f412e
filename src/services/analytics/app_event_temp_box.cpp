/*
 * Resets, fills and stores the scratch record. The setters of stored values change the field and
 * the preference together, so the next LoadStoredValues finds what this run last set.
 */
#include "services/analytics/app_event_temp_box.h"

#include <numeric>

#include "platform/preferences.h"

namespace trellway {
namespace {

// These keys name values already saved on the device; after a rename the old values would no
// longer be found.
constexpr char kCountFailStreak[] = "CountFailStreak";
constexpr char kFirstLevelFail[] = "FirstLevelFail";
constexpr char kFirstLifeZero[] = "FirstLifeZero";

}  // namespace

void AppEventTempBox::InitGamePlay() {
  dateTimeGameStart = Clock::Now();
  listUsedBoosterOrder.clear();
  itemTypeUsedRightBefore = BoosterType::NONE;
  NumOfItemsAlreadyUsedInLevel = 0;
  // Cleared here, so SetTotalCollectCount has to be called after InitGamePlay.
  totalCollectCount = 0;
  gameContinueCount = 0;
  UsedMoveCount = 0;
  GameUnMatchedMoveBlockCount = 0;
  howManyMakeBlock3x3 = 0;
  howManyMakeBlock4x1 = 0;
  howManyMakeBlock5x1 = 0;
}

void AppEventTempBox::SetTotalCollectCount(std::span<const int> countOfEachTargetCount) {
  // Replaces the old total: 3, 0 and 5 give 8, and an empty span gives 0.
  totalCollectCount = std::accumulate(countOfEachTargetCount.begin(), countOfEachTargetCount.end(), 0);
}

void AppEventTempBox::NoteCoinShortage(CoinCategory neededFor) {
  coinCategory = neededFor;
  adAccessedBy = AdAccessedBy::Coin_Store_Automatic_Popup;
}

int AppEventTempBox::SecondsSinceFunnelStep() const {
  // The cast drops the fraction, so 7.9 seconds count as 7.
  return static_cast<int>(TotalSeconds(Clock::Now() - PurchaseFunnelStepElapsedTime));
}

void AppEventTempBox::LoadStoredValues() {
  countFailStreak = Prefs().GetInt(kCountFailStreak);
  IsFirstLevelFail = Prefs().GetBool(kFirstLevelFail);
  IsFirstLifeZero = Prefs().GetBool(kFirstLifeZero);
}

void AppEventTempBox::SetCountFailStreak(int count) {
  countFailStreak = count;
  Prefs().SetInt(kCountFailStreak, count);
}

void AppEventTempBox::MarkFirstLevelFail() {
  IsFirstLevelFail = true;
  Prefs().SetBool(kFirstLevelFail, true);
}

void AppEventTempBox::MarkFirstLifeZero() {
  IsFirstLifeZero = true;
  Prefs().SetBool(kFirstLifeZero, true);
}

}  // namespace trellway
