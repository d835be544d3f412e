// The base of every popup that sells one pack for money.
#pragma once

#include "meta/store/checkout.h"
#include "meta/store/offer_widgets.h"
#include "services/analytics/funnels.h"
#include "shell/popups/popup.h"

namespace trellway {

// An offer that stands in front of something else, such as the coin shop.
struct ISeasonShopPopup {
  Owned<> ActionCloseEvent;  // Runs last of all when the offer closes, bought or not.
};

class PopupPack : public Popup, public ISeasonShopPopup, public IAppEventPurchaseFunnel {
 public:
  void Start() override;
  void OnEventClose() override;

  void OnPressButtonBuy();
  void SendAppEventPurchaseFunnel(int beforeCoin, PurchaseReachedStep step) override;
  float GetPriceDollar() const { return order.priceDollar; }
  PurchaseTypeOfPopup GetAppEventPurchaseType() const { return order.popupType; }

  PurchaseReachedStep purchaseReachedStep = PurchaseReachedStep::PopupOpened;

  // ---- Set by the template
  Ref<Text> textRatedPrice;

 protected:
  // Fills in the popup as it opens, and says what it sells.
  virtual Order SetContents() = 0;
  // The goods are the player's already.
  virtual void AfterPurchase(const Delivery& /*delivery*/) { OnEventClose(); }
  // Around its leaving the stack, which may open other popups.
  virtual void BeforeClose() {}
  virtual void AfterClose() {}

 private:
  void OnPurchaseSuccess(const Delivery& delivery);
  void OnPurchaseCancelled();

  Order order;
};

}  // namespace trellway
