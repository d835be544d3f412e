/*
 * Puts at most one offer in front of the coin shop and opens the shop directly when there is none.
 * The starter pack gets the first try, then the package of a season spin popup on top, then a
 * running event's special offer; the first step to report success ends the chain.
 * OpenOfferBeforeCoins ties the shop to the closing of the popup it opens, so the player still
 * gets there.
 */
#include "data/player_data_manager.h"
#include "data/server_data_table.h"
#include "meta/events/popup_season_spin_event.h"
#include "meta/packs/popup_pack.h"
#include "services/analytics/app_event_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/ui_manager.h"

namespace trellway {

void PopupManager::OpenPopupShopCoin() {
  const auto* offer = PlayerDataManager::Instance()->GetData<StartPackData>();
  const bool offersStarterPack = offer && offer->IsOpenStartPackTime() && !offer->IsBuy && !offer->OpenTime.empty();
  // A season spin popup on top passes over the starter pack, leaving the turn to that popup's own
  // package. A starter pack that fails to open also falls through to the next line.
  if (offersStarterPack && !IsSeasonSpinOnTop() && OpenOfferBeforeCoins(PopupType::PopupStarterPack)) return;
  if (OpenSeasonSpinPackage() || CheckSeasonEvent()) return;
  StarterPackCloseEventAfterShopCoinButtonPress();
}

void PopupManager::StarterPackCloseEventAfterShopCoinButtonPress() {
  if (PlayerDataManager::Instance()->EnabledDoubleShopCoin) {
    AppEventManager::m_TempBox->adAccessedBy = AdAccessedBy::Coin_Store_Automatic_Popup;
  }
  UIManager::Instance()->OpenCoinShop();
}

bool PopupManager::CheckSeasonEvent() {
  const CommonUserLocalData* localData = PlayerDataManager::Instance()->commonUserLocalData.get();
  // The order of kKeys sets the priority: the first event that passes both checks ends the search,
  // whether or not its popup opens.
  for (const eEventKey key : EventConstants::kKeys) {
    const AbstractServerData* row = ServerDataTable::Instance()->CServerDataTable.GetDataKey(key);
    const AbstractUserEventLocalData* state = localData ? localData->GetDataKey(key) : nullptr;
    if (!row || !state || !state->IsEventOn || !state->IsShopOn()) continue;
    if (!row->IsEventTime() || !row->IsSpecialOffer()) continue;
    AppEventManager::m_TempBox->coinCategory = row->AppEventCoinCategory();
    return OpenOfferBeforeCoins(row->NameSpecialPopup());
  }
  return false;
}

bool PopupManager::OpenOfferBeforeCoins(PopupType offer) {
  auto* popup = Open<PopupPack>(offer);
  if (popup) popup->ActionCloseEvent = {this, [this] { StarterPackCloseEventAfterShopCoinButtonPress(); }};
  return popup != nullptr;
}

bool PopupManager::IsSeasonSpinOnTop() const {
  return IsOnTop(PopupType::PopupSeansonSpinEventChristmas) || IsOnTop(PopupType::PopupSeansonSpinEventValentine);
}

bool PopupManager::OpenSeasonSpinPackage() {
  if (IsOnTop(PopupType::PopupSeansonSpinEventChristmas)) return PopupSeasonSpinEventBase::CheckOpenChristmasPackage();
  return IsOnTop(PopupType::PopupSeansonSpinEventValentine) && PopupSeasonSpinEventBase::CheckOpenValentinePackage();
}

}  // namespace trellway
