// The daily sale of a slot-machine event: a big pack for a player who has paid before, a small one for any other.
#pragma once

#include "meta/packs/popup_pack.h"

namespace trellway {

class PopupEventSale : public PopupPack {
 public:
  struct Season;  // What sets one event's sale apart.

  // Coins come first.
  static std::vector<RewardItemData> Contents(bool isPayUser);

  bool IsPayUser = false;

  // ---- Set by the template
  Ref<Object> objPay;
  Ref<Object> objNonPay;
  Ref<Object> rectIconCoin;
  Ref<Text> textOrigionPrice;
  Ref<Text> textsaleOff;
  Ref<Text> textRewardCoin;
  Ref<Text> textTitle;  // Only for an event whose packs have names.

 protected:
  explicit PopupEventSale(const Season& season);

 private:
  Order SetContents() override;
  void AfterPurchase(const Delivery& delivery) override;
  void BeforeClose() override;

  const Season& season;
};

// Halloween's.
class PopupSlotSale : public PopupEventSale {
 public:
  PopupSlotSale();
};

class PopupSaintSale : public PopupEventSale {
 public:
  PopupSaintSale();
};

}  // namespace trellway
