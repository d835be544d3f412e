/*
 * Shows the fixed contents of the starter pack beside the price of a regular coin pack, and builds
 * an order for what is shown.
 */
#include "meta/packs/popup_starter_pack.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/ui_manager.h"

namespace trellway {

Order PopupStarterPack::SetContents() {
  DarkenBackdrop(ImageBackBlocking);
  textOldPrice->SetText(Checkout::PriceCaption(StoreProductType::Coin1));

  Order pack{.product = StoreProductType::StarterPack,
             .popupType = PurchaseTypeOfPopup::Starter_Pack_Popup,
             .productType = CoinPurchasedProductType::Starter_Pack_1};
  // The shorter list sets the limit: with three views, only the first three contents are shown and
  // put in the order.
  for (std::size_t i = 0; i < std::min(rewardViews.size(), std::size(kContents)); ++i) {
    rewardViews[i].Show(kContents[i]);
    pack.items.push_back(kContents[i]);
  }
  return pack;
}

void PopupStarterPack::BeforeClose() { UIManager::Instance()->SetCoinCurrencyMenuLayer(false); }

}  // namespace trellway
