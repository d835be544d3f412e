// A pack of one booster with some coins, or a season's pack of coins.
#pragma once

#include "data/booster_pack_type.h"
#include "meta/packs/popup_pack.h"

namespace trellway {

class PopupBoosterPack : public PopupPack {
 public:
  // ---- Set by the template
  BoosterPackType boosterPackType = BoosterPackType::CandyPack;
  int rewardBoosterCount = 0;
  int rewardCoinCount = 0;
  RewardView boosterView;
  RewardView coinView;

 private:
  Order SetContents() override;
  void AfterClose() override;
};

}  // namespace trellway
