// The cheap pack for a player who has never paid.
#pragma once

#include <vector>

#include "meta/packs/popup_pack.h"

namespace trellway {

class PopupStarterPack : public PopupPack {
 public:
  static constexpr RewardItemData kContents[] = {{ServerItemIndex::Coin, 20},
                                                 {ServerItemIndex::BoosterHammer, 1},
                                                 {ServerItemIndex::BoosterCandyPack, 1},
                                                 {ServerItemIndex::BoosterHBomb, 1},
                                                 {ServerItemIndex::BoosterVBomb, 1}};

  // ---- Set by the template
  std::vector<RewardView> rewardViews;  // Only the contents that have a view are sold.
  Ref<Text> textOldPrice;
  Ref<Image> ImageBackBlocking;

 private:
  Order SetContents() override;
  void BeforeClose() override;
};

}  // namespace trellway
