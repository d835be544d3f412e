/*
 * Runs a wheel that is free until the day's bonus has been received and costs RetryCoinCount coins
 * after that. UpdateSpinData decides which of the two applies and shows the matching table; it
 * runs on opening, on an accepted press and after a prize. waitSpinResult turns the wheel, grants
 * the prize and unlocks the popup. The sector's position ties it all together: weights, pictures
 * and prize share one index.
 */
#include "meta/events/popup_daily_spin_reward.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/player_data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/events/lobby_controllers.h"
#include "services/analytics/app_event_common_parameters.h"
#include "services/analytics/app_event_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/popups/popup_reward_items.h"
#include "shell/ui_manager.h"

namespace trellway {
namespace {

using enum ServerItemIndex;

// In the tables the inner braces fill the base with item, count and weight, and a value after them
// sets doublesForAd. The weights of each table add up to 1000.
struct Sector : dailySpinItemData {
  bool doublesForAd = false;
};
using Sectors = std::array<Sector, WheelPopup::MaxItem>;

constexpr bool kDoubles = true;
constexpr Sectors itemDataFree{{
    {{Coin, 30, 1}},
    {{BoosterCandyPack, 1, 5}},
    {{Coin, 10, 14}},
    {{PreBoosterSimpleBomb, 1, 270}, kDoubles},
    {{PreBoosterHBomb, 1, 270}, kDoubles},
    {{BoosterHBomb, 1, 30}},
    {{Coin, 3, 330}, kDoubles},
    {{BoosterHammer, 1, 80}},
}};
constexpr Sectors itemDataPremium{{
    {{Coin, 100, 1}},
    {{BoosterCandyPack, 1, 7}},
    {{Coin, 20, 12}},
    {{PreBoosterSimpleBomb, 2, 230}},
    {{Coin, 3, 350}, kDoubles},
    {{BoosterHBomb, 2, 30}},
    {{Coin, 5, 300}},
    {{BoosterHammer, 1, 70}},
}};

const Sectors& SectorsOf(bool isPaid) { return isPaid ? itemDataPremium : itemDataFree; }

}  // namespace

void PopupDailySpinReward::Start() {
  UpdateSpinData();
  Popup::Start();
}

void PopupDailySpinReward::UpdateSpinData() {
  spinByCoin = !AppEventCommonParameters::IsDifferentDay(PlayerDataManager::Instance()->lastRecvDailyBonusDateTime);
  OfferSpin(/*isFree=*/!spinByCoin);
  boardImage->sprite = boardSprites[spinByCoin ? 1 : 0];
  const Sectors& itemData = SectorsOf(spinByCoin);
  for (std::size_t i = 0; i < MaxItem; ++i) {
    ImageRewardItems[i]->sprite = UIManager::Instance()->GetServerRewardItemTypeSprite(itemData[i].rewardIndex);
    TextRewardItemValues[i]->SetText(fmt::format("x {}", itemData[i].rewardCount));
  }
  TextRetryCoinCount->SetText(fmt::format("x {}", RetryCoinCount));
}

void PopupDailySpinReward::OnPressSpin() {
  if (!enableButton) return;
  // The day may have changed since the sectors were shown.
  UpdateSpinData();
  // This only records the shortage, at fewer than 5 coins. Whether the spin goes ahead is up to
  // PayForSpin below.
  if (spinByCoin && PlayerDataManager::Instance()->Coin < RetryCoinCount) {
    AppEventManager::m_TempBox->NoteCoinShortage(CoinCategory::DailySpin);
  }
  // A free spin never reaches PayForSpin, because the left side already settles the condition.
  if (!spinByCoin || PayForSpin(RetryCoinCount, CoinCategory::DailySpin)) StartRoutine(waitSpinResult());
}

Routine PopupDailySpinReward::waitSpinResult() {
  // Picked before the wheel turns, so the weights and the prize come from the same table.
  const Sectors& itemData = SectorsOf(spinByCoin);
  Weights weights{};
  std::ranges::transform(itemData, weights.begin(), &Sector::prob);
  co_await Spin(weights);

  const Sector& prize = itemData[static_cast<std::size_t>(selectedRewardItemDataIndex)];
  auto* player = PlayerDataManager::Instance();
  // Sectors are reported from 1, while the index starts at 0.
  AppEventManager::Instance()->SendAppEventDailySpinBonusCollected(AppEventManager::m_TempBox->AutoDailyRewardPopup,
                                                                   selectedRewardItemDataIndex + 1, prize.rewardIndex,
                                                                   prize.rewardCount, spinByCoin);
  player->RewardServerItem(prize.rewardIndex, prize.rewardCount, ItemEarnedBy::Daily_Spin_Bonus, /*gid=*/-1,
                           /*holdOnUpdateCoin=*/true);
  PopupManager::Instance()
      ->Open<PopupRewardItems>(PopupType::PopupRewardItems, {.enableOverlapPopup = true})
      ->SetData(prize.rewardIndex, prize.rewardCount, prize.doublesForAd);
  // A paid spin leaves the daily mark alone. The mark is set before UpdateSpinData, which decides
  // anew whether the next spin is free.
  if (!spinByCoin) player->SetDailyBonusReceived();
  UpdateSpinData();
  objCloseButton->SetActive(true);
  Unlock();
}

void PopupDailySpinReward::OnEventClose() {
  // Keeps a second close from offering the starter pack or running the reminders again.
  if (IsClosed()) return;
  Popup::OnEventClose();
  if (PlayerDataManager::Instance()->IsDueStarterPack()) PopupManager::Instance()->Open(PopupType::PopupStarterPack);
  ControllerLobbyAlertPoup::Refresh();
}

}  // namespace trellway
