/*
 * Carries a pack from opening to closing around one Order: Start gets it from the derived class
 * and adds the price, the buy button hands it to Checkout, and the reports read it.
 * purchaseReachedStep remembers how far the player came.
 */
#include "meta/packs/popup_pack.h"

#include "data/player_data_manager.h"
#include "engine/ui/text.h"
#include "meta/store/iap_manager.h"
#include "services/analytics/app_event_manager.h"
#include "shell/sound_sfx.h"
#include "shell/ui_manager.h"

namespace trellway {

void PopupPack::Start() {
  order = SetContents();
  order.priceDollar = IAPManager::PriceDollar(order.product);
  textRatedPrice->SetText(Checkout::PriceCaption(order.product));
  Popup::Start();
  UIManager::Instance()->SetCoinCurrencyMenuLayer(true);

  // An event's sale keeps the category of whoever opened it.
  if (!order.coinCategory) AppEventManager::m_TempBox->coinCategory = CoinCategory::Null;
  AppEventManager::Instance()->SendAppEventPurchaseFunnelPopupShown(order.popupType);
}

void PopupPack::OnPressButtonBuy() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  Checkout::ReportClicked(order);
  Checkout::Buy(order, {this, std::bind_front(&PopupPack::OnPurchaseSuccess, this)},
                {this, [this] { OnPurchaseCancelled(); }});
}

void PopupPack::OnPurchaseSuccess(const Delivery& delivery) {
  purchaseReachedStep = PurchaseReachedStep::Purchased;
  // Takes the coins from before the delivery, as the goods have been added by now.
  SendAppEventPurchaseFunnel(delivery.coinsBefore, purchaseReachedStep);
  AfterPurchase(delivery);
}

void PopupPack::OnPurchaseCancelled() {
  Checkout::ReportCancelled(order);
  purchaseReachedStep = PurchaseReachedStep::ClickedPurchaseButton;
}

void PopupPack::SendAppEventPurchaseFunnel(int beforeCoin, PurchaseReachedStep step) {
  Checkout::ReportReached(order, step, beforeCoin, PopupOpenDateTime);
}

void PopupPack::OnEventClose() {
  // A call on a closed popup ends here, so it neither reports nor runs ActionCloseEvent again.
  if (IsClosed()) return;
  BeforeClose();
  Popup::OnEventClose();
  // A purchase was reported by OnPurchaseSuccess already; here go the others, a cancelled one as
  // ClickedPurchaseButton.
  if (purchaseReachedStep != PurchaseReachedStep::Purchased) {
    SendAppEventPurchaseFunnel(PlayerDataManager::Instance()->Coin, purchaseReachedStep);
  }
  AfterClose();
  ActionCloseEvent();
}

}  // namespace trellway
