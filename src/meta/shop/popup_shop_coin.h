// The coin shop, regular or double: the server's coin packs, five bundles, and coins for watching a video.
#pragma once

#include <array>
#include <vector>

#include "meta/shop/coin_shop_type.h"
#include "services/analytics/funnels.h"
#include "shell/popups/popup.h"

namespace trellway {

class Image;
class ItemsShopCoinPackage;
struct PacketDataSpecCoin;

class PopupShopCoin : public Popup, public IAppEventPurchaseFunnel, public IAppEventAdWatchingFunnel {
 public:
  static constexpr std::size_t kCoinPackCount = 5;
  static constexpr int kCoinsForVideo = 2;
  static const std::array<ShopCoinPackageData, 5> shopCoinPackageData;
  static ShopCoinPackageData GetShopCoinPackageDataGameResult() { return NamedBundle(0); }
  // Once a calendar day.
  static bool IsDailyFreeCoinWaiting();

  void Start() override;
  void OnEventClose() override;

  void OnPressPurchaseButton(std::size_t orderIndex);
  void OnPressDailyFreeCoin();

  void SendAppEventPurchaseFunnel(int beforeCoin, PurchaseReachedStep step) override;
  void SendAppEventAdWatchingFunnel(int beforeCoin, AdCompletedStepReached step) override;
  float GetPriceDollar() const { return buying.priceDollar; }

  // ---- Set by the template
  CoinShopType coinShopType = CoinShopType::Regular;
  // Each has "Text_Price2", "Button_Buy", and "Text_X2" in the double shop or else "Tween/GroupRateMore".
  std::vector<Ref<Object>> listItem;
  std::vector<Ref<ItemsShopCoinPackage>> shopCoinPackageBehavior;
  Ref<Object> ObjDailyFreeCoin;
  Ref<Image> ImageBackBlocking;

 private:
  // With its name in the player's language.
  static ShopCoinPackageData NamedBundle(std::size_t index);

  bool IsDouble() const { return coinShopType == CoinShopType::DoubleCoin; }
  void InitViewMain();
  void AddCoinPack(const PacketDataSpecCoin& row);
  void InitCoinPackageData();
  void OfferDailyFreeCoin();
  void OnPurchaseSuccess(const Delivery& delivery);
  void OnPurchaseCancelled();
  void OpenDoubleShopCoinAfterPurchased();
  void OnDailyFreeCoinWatched();

  PurchaseTypeOfPopup purchaseTypeOfPopup = PurchaseTypeOfPopup::Regual_Coin_Store;
  PurchaseReachedStep purchaseReachedStep = PurchaseReachedStep::PopupOpened;
  std::vector<Order> coinPacks;  // As shown, whatever table arrives meanwhile.
  Order buying;                  // The coin pack that was tapped last.
};

// The shop's row that pays for a video, for a player of high level who has never paid.
class CoinShopAdCoinItem : public Component {
 public:
  void Start() override;
  void OnRewardADButtonEvent();
};

}  // namespace trellway
