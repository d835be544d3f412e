/*
 * Turns the template's values into the order for a seasonal pack, shows each reward in its view
 * and counts down to the end of the period.
 */
#include "meta/packs/popup_period_event_pack.h"

#include "data/localizing_string_manager.h"
#include "engine/ui/text.h"
#include "shell/util/utils.h"

namespace trellway {

Order PopupPeriodEventPack::SetContents() {
  Order pack{.product = StoreProductType::PeriodEventSeasonalEventPack,
             .items = rewardBoosters,
             .doubleShop = DoubleShopEffect::None,
             .record = {OrderRecord::Kind::PeriodPackBought, static_cast<int>(periodEventType)},
             .popupType = PurchaseTypeOfPopup::PeriodEventSeasonalEventPack,
             .productType = CoinPurchasedProductType::PeriodEventSeasonalEventPack};
  // Runs before the coins join the items, so these views get the boosters alone; at() throws if
  // the template has fewer views than boosters.
  for (std::size_t i = 0; i < rewardBoosters.size(); ++i) boosterViews.at(i).Show(rewardBoosters[i]);
  pack.items.push_back({ServerItemIndex::Coin, rewardCoinCount});
  coinView.Show(pack.items.back());
  if (TextDiscountRate) TextDiscountRate->SetText(LocalizingStringManager::Formatted("{}% off", discountRate));
  // Update subtracts the current time from this date, so the countdown means nothing until it is
  // set.
  endDateTime = PeriodEventData::GetPeriodEndDateTime(periodEventType);
  return pack;
}

void PopupPeriodEventPack::Update() {
  if (!TextRemainTime) return;
  const auto secondsLeft = static_cast<int>(TotalSeconds(endDateTime - Clock::Now()));
  // After the end the difference is negative, and the clamp holds the text at zero: -5 becomes 0.
  TextRemainTime->SetText(Utils::GetTimeFormat(std::max(secondsLeft, 0)));
}

void PopupPeriodEventPack::AfterClose() { PeriodEventData::OnEventClosePeriodEventPopup(); }

}  // namespace trellway
