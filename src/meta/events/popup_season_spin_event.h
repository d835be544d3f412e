// The season wheel, which follows some first wins: it draws a discount on a pack that is then sold for coins.
#pragma once

#include <span>
#include <string>

#include "data/server_item_index.h"
#include "meta/events/wheel_popup.h"

namespace trellway {

class Image;

struct SpinItemData {
  int discount = 0;  // Percent.
  int prob = 0;      // A weight.
};

struct SpinDiscountItemData {
  static constexpr std::size_t kItemCount = 7;

  int rewardCoin = 0;
  int saleCoin = 0;  // The price before any discount.
  std::array<RewardItemData, kItemCount> rewardItemDatas;
};

class PopupSeasonSpinEventBase : public WheelPopup {
 public:
  static constexpr CoinCategory coinCategory = CoinCategory::SeasonSpinEvent;

  void Start() override;
  void Update() override;
  void OnEventClose() override;
  void OnPressSpin();
  void OnPressBuyItem();

  // Each opens the season's first booster pack that is not yet bought, and says whether there was one.
  static bool CheckOpenChristmasPackage();
  static bool CheckOpenValentinePackage();
  static void OpenCoinShop();

  // ---- Set by the template
  std::string eventName;  // Part of the key that remembers this year's first spin.
  std::array<Ref<Text>, MaxItem> TextSpinItemDiscountRate;
  Ref<Text> TextDescription;
  Ref<Text> TextRewardCoin;
  std::array<Ref<Image>, SpinDiscountItemData::kItemCount> ImageRewardItems;  // Each one's parent is its slot.
  std::array<Ref<Text>, SpinDiscountItemData::kItemCount> TextRewardItems;
  Ref<Text> TextSaleCoin;
  Ref<Text> TextDiscountSaleCoin;
  Ref<Object> ObjDiscount;
  Ref<Object> ObjEventRemainTime;
  Ref<Text> TextEventRemainTime;

 protected:
  using Sectors = std::array<SpinItemData, MaxItem>;

  virtual Sectors spinItemDataFirst() const = 0;
  virtual Sectors spinItemDataUnder50Coin() const = 0;
  virtual Sectors spinItemDataOver50Coin() const = 0;
  virtual SpinDiscountItemData spinDiscountItemDataFirst() const = 0;
  // From the smallest to the largest.
  virtual std::span<const SpinDiscountItemData> spinDiscountItemData() const = 0;
  virtual Routine waitSpinResultEffect(int discountRate) = 0;

 private:
  std::string YearlyKey() const;
  void ChooseOffer();
  void ShowOffer();
  Routine waitSpinResult();
  void BuyPack();

  Sectors spinItemData;
  SpinDiscountItemData spinRewardItemData;
  int rewardItemIndex = 0;
  int saleItemPackCoinPrice = 0;
  int retryCount = 0;  // The spins since the popup opened.
  int retryCoinValue = 1;
  DateTime eventEndDateTime;
};

class PopupSeasonSpinEventNormal : public PopupSeasonSpinEventBase {
 public:
  // ---- Set by the template
  Ref<Object> ObjDiscountTicket;  // Hidden at first.
  Ref<Text> TextDiscountTicket;

 private:
  Sectors spinItemDataFirst() const override;
  Sectors spinItemDataUnder50Coin() const override;
  Sectors spinItemDataOver50Coin() const override;
  SpinDiscountItemData spinDiscountItemDataFirst() const override;
  std::span<const SpinDiscountItemData> spinDiscountItemData() const override;
  Routine waitSpinResultEffect(int discountRate) override;
};

}  // namespace trellway
