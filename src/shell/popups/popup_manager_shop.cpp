#include "shell/popups/popup_manager.h"
#include "shell/ui_manager.h"

namespace trellway {

void PopupManager::OpenPopupShopCoin() {
  // WIRE(data): StartPackData's IsOpenStartPackTime holds, its IsBuy is 0 and its open time is not empty.
  const bool offersStarterPack = false;
  if (offersStarterPack && !IsSeasonSpinOnTop()) {
    if (Popup* pack = Open(PopupType::PopupStarterPack)) {
      pack->eventClose = {this, [this] { StarterPackCloseEventAfterShopCoinButtonPress(); }};
    }
    return;
  }
  if (OpenSeasonSpinPackage() || CheckSeasonEvent()) return;
  StarterPackCloseEventAfterShopCoinButtonPress();
}

void PopupManager::StarterPackCloseEventAfterShopCoinButtonPress() {
  // WIRE(services): when PlayerDataManager's EnabledDoubleShopCoin is set, set the analytics scratch record's access
  // context to AdAccessedBy::Coin_Store_Automatic_Popup.
  UIManager::Instance()->OpenCoinShop();
}

bool PopupManager::CheckSeasonEvent() {
  // WIRE(data): the first EventConstants::eEventKey with a server row, whose local state IsEventOn and IsShopOn and
  // whose row IsEventTime and IsSpecialOffer, opens NameSpecialPopup and gives true.
  return false;
}

bool PopupManager::IsSeasonSpinOnTop() const {
  return IsOnTop(PopupType::PopupSeansonSpinEventChristmas) || IsOnTop(PopupType::PopupSeansonSpinEventValentine);
}

bool PopupManager::OpenSeasonSpinPackage() {
  // WIRE(events): with PopupSeansonSpinEventChristmas on top return PopupSeasonSpinEventBase's
  // CheckOpenChristmasPackage(); with PopupSeansonSpinEventValentine on top, its CheckOpenValentinePackage().
  return false;
}

}  // namespace trellway
