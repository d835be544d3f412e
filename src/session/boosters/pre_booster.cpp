/*
 * Lets the player choose or drop a booster before the level, and keeps that choice in two arrays
 * of PlayerDataManager under `preBoosterIndex`. StoreChoice writes the data and ShowChoice the
 * look, so that Refresh can show a booster as unchosen without forgetting the choice. A press buys
 * first if the stock is empty.
 */
#include "session/boosters/pre_booster.h"

#include "data/player_data_manager.h"
#include "engine/ui/text.h"
#include "level/map_data.h"
#include "services/analytics/app_event_common_parameters.h"
#include "services/analytics/app_event_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound_sfx.h"

namespace trellway {

void PreBooster::Caching() {
  Booster::Caching();
  priceObj = TakePriceTag("PriceSetForPreBooster");
}

void PreBooster::Start() {
  // Must come before Refresh, which reads the remembered choice at this index.
  preBoosterIndex = static_cast<std::size_t>(PlayerDataManager::GetPreBoosterIndex(boosterType));
  Caching();
  priceObj->Find("Text")->Get<Text>()->SetText(std::to_string(PriceCoin));
  Refresh();
}

void PreBooster::SetLockImage() {
  Booster::SetLockImage();
  buttonNumberObj->SetActive(false);
  priceObj->SetActive(false);
}

void PreBooster::Refresh() {
  SetLockImage();
  // A remembered choice with 0 in stock shows as unchosen, but its mark stays, so a later Refresh
  // with stock shows it chosen again.
  if (PlayerDataManager::Instance()->markPreBooster.at(preBoosterIndex) && Stock() > 0) {
    MarkBooster();
  } else {
    UnMarkBooster(/*isOnDisable=*/true);
  }
}

void PreBooster::MarkBooster() {
  StoreChoice(true);
  ShowChoice(true);
}

void PreBooster::UnMarkBooster(bool isOnDisable) {
  if (!isOnDisable) StoreChoice(false);
  ShowChoice(false);
}

void PreBooster::StoreChoice(bool isChosen) const {
  auto* player = PlayerDataManager::Instance();
  player->runPreBooster.at(preBoosterIndex) = isChosen;
  player->markPreBooster.at(preBoosterIndex) = isChosen;
}

void PreBooster::ShowChoice(bool isChosen) {
  // Set before the count is updated below, because UpdateTextBoosterCount hides the number of a
  // chosen booster.
  onSelect = isChosen;
  selectEffect->SetActive(isChosen);
  UpdateTextBoosterCount();
}

void PreBooster::UpdateTextBoosterCount() {
  Booster::UpdateTextBoosterCount();
  priceObj->SetActive(Stock() == 0);
  // With 2 in stock the number shows until the booster is chosen, and then neither number nor
  // price does. With 0 only the price shows.
  buttonNumberObj->SetActive(Stock() != 0 && !onSelect);
  buttonBuy->SetActive(false);
}

void PreBooster::UpdatTextBoosterCountZero() {
  Booster::UpdatTextBoosterCountZero();
  priceObj->SetActive(false);
}

void PreBooster::UseBooster(bool /*isTutorial*/) {
  // A failed purchase ends the press, while a successful one goes on to choose the booster.
  if (IsLocked() || (Stock() == 0 && !Buy())) return;
  if (onSelect) return UnMarkBooster(/*isOnDisable=*/false);
  SoundSFX::Play(SFXIndex::GameItemButtonClickCandyBomb);
  MarkBooster();
}

bool PreBooster::Buy() {
  auto* player = PlayerDataManager::Instance();
  if (player->Coin < PriceCoin) {
    AppEventManager::m_TempBox->NoteCoinShortage(CoinCategory::PreBooster);
    PopupManager::Instance()->OpenPopupShopCoin();
    return false;
  }
  player->DecreaseCoin(PriceCoin);
  ++player->BoosterCount[boosterType];
  player->SaveBoosterData();

  // In the order of `preBoosterIndex`; an index above 2 would make `at` throw.
  static constexpr std::array kReportedNames = {"Plus Move", "4*1 Booster Pack", "3X3 Booster Pack"};
  auto* analytics = AppEventManager::Instance();
  analytics->SendAppEventPreBoosterPurchased(MapData::main->gid, AppEventCommonParameters::GetBoosterName(boosterType));
  // The price is already taken here, so the balance before is worked out again: from 10 coins, 7
  // are left and 7 + 3 is reported first.
  analytics->SendAppEventCoinConsumed(PriceCoin, -1, player->Coin + PriceCoin, player->Coin, CoinCategory::PreBooster,
                                      kReportedNames.at(preBoosterIndex), 0);
  return true;
}

}  // namespace trellway
