// The pack of Christmas or Valentine's Day, with a countdown to the end of its period.
#pragma once

#include <vector>

#include "data/events/calendars.h"
#include "meta/packs/popup_pack.h"

namespace trellway {

class PopupPeriodEventPack : public PopupPack {
 public:
  void Update() override;

  // ---- Set by the template
  PeriodEvent periodEventType = PeriodEvent::Christmas;
  int discountRate = 0;
  std::vector<RewardItemData> rewardBoosters;
  std::vector<RewardView> boosterViews;  // One for each.
  int rewardCoinCount = 0;
  RewardView coinView;
  Ref<Text> TextRemainTime;
  Ref<Text> TextDiscountRate;

 private:
  Order SetContents() override;
  void AfterClose() override;

  DateTime endDateTime;
};

}  // namespace trellway
