/*
 * Has GameMain mix the board, with a shuffle from the stock or one bought on the spot. UseBooster
 * asks the gate, which either starts Shuffle itself or leads to OnPressBuyItem, and a purchase
 * ends in Run, which starts Shuffle too. `usingBooster` is up for the whole of Shuffle, so that an
 * ordinary press meanwhile is refused.
 */
#include "session/boosters/booster_shuffle.h"

#include "data/player_data_manager.h"
#include "engine/diagnostics/log.h"
#include "engine/ui/text.h"
#include "services/analytics/app_event_manager.h"
#include "services/device/irv_manager.h"
#include "session/boosters/in_game_ui_booster_using_guide.h"
#include "session/game_main.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound_sfx.h"

namespace trellway {

void BoosterShuffle::Caching() {
  Booster::Caching();
  priceObj = TakePriceTag("Button_buy_bg");
}

void BoosterShuffle::ForceStart() {
  Booster::ForceStart();
  priceObj->SetActive(true);
  priceObj->Find("Text")->Get<Text>()->SetText(fmt::format("x {}", itemPrice));
}

void BoosterShuffle::UpdateTextBoosterCount() {
  Booster::UpdateTextBoosterCount();
  priceObj->SetActive(Stock() == 0);
  buttonNumberObj->SetActive(Stock() > 0);
  buttonBuy->SetActive(false);
}

void BoosterShuffle::UseBooster(bool isTutorial) {
  // False does not mean that nothing happened: after a purchase Run has already started the
  // shuffle.
  if (CheckEnableBoosterForShuffle(isTutorial)) Booster::UseBooster(isTutorial);
}

bool BoosterShuffle::CheckEnableBoosterForShuffle(bool isTutorial) {
  // A tutorial press skips these three tests but still needs stock or coins.
  if (!isTutorial && (usingBooster || !GameMain::main->CanINextTurn() || !IsLevelReady())) return false;
  if (Stock() > 0) {
    StartRoutine(Shuffle());
    return true;
  }
  // The connection matters only for buying; a shuffle in stock also works offline.
  if (IRVManager::IsOffline()) {
    PopupManager::Instance()->Open(PopupType::PopupConnectionLost);
  } else {
    OnPressBuyItem();
  }
  return false;
}

void BoosterShuffle::OnPressBuyItem() {
  auto* player = PlayerDataManager::Instance();
  // With 2 coins the shop opens; with exactly 3 the purchase goes through.
  if (player->Coin < itemPrice) {
    AppEventManager::m_TempBox->NoteCoinShortage(CoinCategory::InGameItem);
    PopupManager::Instance()->OpenPopupShopCoin();
    return;
  }
  Run();
  player->DecreaseCoin(itemPrice);
}

void BoosterShuffle::Run() {
  PlayerDataManager::Instance()->IncreaseBoosterData(boosterType, itemCount, ItemEarnedBy::Purchased_with_Coins);
  SoundSFX::Play(SFXIndex::Shuffle);
  StartRoutine(Shuffle());
}

Routine BoosterShuffle::Shuffle() {
  const Ref<GameMain> game = GameMain::main;
  usingBooster = true;
  UpdateTextBoosterCount();
  // With nothing to aim, the guide only keeps the other buttons from being pressed.
  ShowGuide();
  if (guide) {
    guide->textGuide->SetText("");
    guide->SetIconOff();
    guide->SetBackGroundOff();
  }
  co_await game->WaitFor(&GameMain::CanIWait);

  // The level may have ended during the wait. The mix is then skipped, and the booster is not
  // completed as used.
  if (!game->isGameResult) {
    game->isPlaying = true;
    SoundSFX::Play(SFXIndex::Shuffle);
    // On the session's own host, so that quitting the level stops it.
    co_await game->StartRoutine(game->ShuffleBooster());
    if (game->didBoosterShuffle) CompleteUseBooster();
  }

  // Puts back what was switched off above, whether or not the board was mixed. The guide is tested
  // again because it may have gone during the waits.
  if (guide) {
    guide->SetIconOn();
    guide->SetBackGroundOn();
  }
  CancelBooster();
  usingBooster = false;
}

}  // namespace trellway
