/*
 * Offers more moves after a lost level, for coins or for an ad. Start settles which offers fit
 * this loss, lists the goals and may place a pack for sale beneath the popup. The coin button and
 * the ad's callback meet in ContinueWith, which hands the moves to the game panel and closes the
 * popup by the OK path. If the coins fall short, the shop opens instead and this popup stays.
 * GameMain holds the state that decides the offers, and the analytics box counts the continues.
 */
#include "session/popups/popup_game_over.h"

#include "chips/pools/spawn_string_effect.h"
#include "data/localizing_string_manager.h"
#include "data/player_data_manager.h"
#include "data/server_data_table.h"
#include "engine/ui/text.h"
#include "level/map_data.h"
#include "meta/ads/ad_network_manager.h"
#include "meta/shop/items_shop_coin_package.h"
#include "meta/shop/popup_shop_coin.h"
#include "services/analytics/app_event_manager.h"
#include "session/game_main.h"
#include "session/hud/c_panel_game_ui.h"
#include "session/popups/goal_icons.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound_sfx.h"
#include "shell/ui_manager.h"

namespace trellway {
namespace {

constexpr int kPrice = ServerDataTable::PRICE_COIN_CONTINUE_GAME;
constexpr double kOverhang = 40;
constexpr Vec2 kPortraitClosePlace{-80, -14};
constexpr Vec2 kLandscapeClosePlace{-23, -18};
constexpr double kHiddenDepth = 150;
constexpr double kPortraitY = 250;
constexpr double kPackRise = 250;
constexpr double kPackDelay = 0.3;
constexpr double kPackSeconds = 0.6;

// Call it after the coins are taken, because it finds the earlier balance by adding the price
// back: a player left with 40 is reported as having had 40 + kPrice. It also has to come before
// ContinueWith raises gameContinueCount, so that the events carry the number of earlier continues.
void ReportMovesBought(int coinsLeft) {
  constexpr int kMovePackItemId = 6;
  AppEventTempBox& box = AppEventManager::m_TempBox;
  box.isPurchaseInGameOver = true;
  box.listUsedBoosterOrder.push_back(BoosterType::Move5);

  const GameMain& game = *GameMain::main;
  const MapData& level = *MapData::main;
  const int coinsBefore = coinsLeft + kPrice;
  auto* analytics = AppEventManager::Instance();
  analytics->SendAppEventMovePackPurchased(BoosterType::Move5, level.gid, kPrice, box.gameContinueCount, coinsBefore,
                                           coinsLeft, game.countOfEachTargetCount);
  analytics->SendAppEventCoinConsumed(kPrice, level.gid, coinsBefore, coinsLeft, CoinCategory::Move,
                                      "Move+ Pack : 5 Moves", kMovePackItemId);
  analytics->SendAppEventInGameItemUsed(level.gid, kPrice, 0, BoosterType::Move5, level.moveCount, game.MoveCount(),
                                        game.countOfEachTargetCount);
}

}  // namespace

void PopupGameOver::Start() {
  Popup::Start();
  FitBackground(kOverhang);
  PosButtonCancel->SetAnchoredPosition(IsLandscape() ? kLandscapeClosePlace : kPortraitClosePlace);
  ObjButtonAD->SetActive(OffersAd());
  // With no ad button to share the row, the coin button moves to x 0 and keeps its height.
  if (!OffersAd()) ObjNormalButton->SetLocalPosition(Vec2{0, ObjNormalButton->LocalPosition().y});
  // OffersAd is false here as well, so with the coin button hidden neither way to get moves is
  // left.
  if (!CanPlayOn()) {
    ObjNormalButton->SetActive(false);
    ObjStuck->SetActive(true);
    TextTitle->SetText(LocalizingStringManager::Caption("No moves possible!"));
    TextQuestion->SetText(LocalizingStringManager::Caption("No swap can make a match here."));
  }

  HideBelowScreen(kHiddenDepth);
  SlideInTo(IsLandscape() ? 0 : kPortraitY).OnComplete(this, [this] { tweeningCompleted = true; });

  ListGoals();
  UIManager::Instance()->SetCoinCurrencyMenuLayer(true);
  TextCostValue->SetText(std::to_string(kPrice));
  if (PrefabBundlePack) ShowBundlePack();
}

void PopupGameOver::SoundPlayShow() { SoundSFX::Play(SFXIndex::PopupOpenEffectSlide); }

bool PopupGameOver::OffersAd() const {
  const auto* player = PlayerDataManager::Instance();
  // OnContinueAdClosed sets alredyGetMoveByAD, so a later loss brings no second ad offer while
  // that flag stays set.
  return CanPlayOn() && !IsPlain() && !GameMain::main->alredyGetMoveByAD && !player->IsPayUser() &&
         MapData::main->gid >= player->NonPayingUserLevelThreshold;
}

bool PopupGameOver::CanPlayOn() { return GameMain::main->failReason != GameFailResultReason::ShuffleLimit; }

void PopupGameOver::ListGoals() {
  bool listedAny = false;
  for (const ShownGoal& goal : GoalsOfLevel()) {
    const int remaining = GameMain::main->countOfEachTargetCount[goal.kind];
    // With 0 left of one goal and 4 of another, the plain popup lists just the second, while
    // PopupGameOverCollectInfo lists both.
    if (IsPlain() && remaining <= 0) continue;
    Instantiate<CollectBlockByGameOver>(PrefabCollect, TargetList)
        ->SetData(goal.kind, remaining, goal.count, goal.icon);
    listedAny = true;
  }
  // Lost on points alone, the level has no goal left to show: the points against the first star say what was missed.
  if (!listedAny) {
    // In this row the two numbers are the score reached and the score needed, where the other rows
    // carry what remains and the goal's count.
    Instantiate<CollectBlockByGameOver>(PrefabCollect, TargetList)
        ->SetData(CollectBlockType::Null, GameMain::main->Score(), MapData::main->scorePoint[0], Sprite("star_full"));
  }
}

void PopupGameOver::ShowBundlePack() {
  // The pack is a sibling of the popup and not its child, so it would outlive the popup if
  // OnDestroy did not destroy it.
  objBundlePack = Instantiate(PrefabBundlePack, Owner()->Parent());
  // Under the popup, so that the continue buttons pass over it as they slide in.
  objBundlePack->SetSiblingIndex(Owner()->SiblingIndex());
  objBundlePack->SetLocalPosition(Vec3{0, -kPackRise, 0});
  Tween::LocalMoveY(objBundlePack, 0, kPackSeconds).SetEase(Ease::InOutBack).SetDelay(kPackDelay);
  objBundlePack->GetInChildren<ItemsShopCoinPackage>()->SetData(PopupShopCoin::GetShopCoinPackageDataGameResult(),
                                                                StoreProductType::CoinPackage_1, CoinShopType::GameOver,
                                                                PurchaseTypeOfPopup::GameOver);
}

void PopupGameOver::OnEventOK() {
  // A second press after the popup has closed must not take the price again.
  if (IsClosed() || !CanPlayOn()) return;
  auto* player = PlayerDataManager::Instance();
  if (player->Coin < kPrice) {
    AppEventManager::m_TempBox->NoteCoinShortage(CoinCategory::Move);
    PopupManager::Instance()->OpenPopupShopCoin();
    return;
  }
  player->DecreaseCoin(kPrice);
  ReportMovesBought(player->Coin);
  ContinueWith(kMovesForCoins);
}

void PopupGameOver::OnPressAD() {
  AdNetworkManager::Instance()->ShowRewardAVIAd({this, [this](bool watched) { OnContinueAdClosed(watched); }});
}

void PopupGameOver::OnContinueAdClosed(bool watched) {
  // An ad that was not watched to its reward changes nothing, so the offer stays open for another
  // try.
  if (!watched) return;
  GameMain::main->alredyGetMoveByAD = true;
  ContinueWith(kMovesForAd);
  AppEventManager::Instance()->SendAppEventAdCompleteSimple(AdAccessedBy::Game_Continue);
}

void PopupGameOver::ContinueWith(int moves) {
  CPanelGameUI::Instance()->ThrowPurchasedItemEffect(SpawnStringEffectType::SuccessBuyMove, moves,
                                                     /*gameContinue=*/true);
  ++AppEventManager::m_TempBox->gameContinueCount;
  UIManager::Instance()->HideCoinCurrentMenuLayer();
  UIManager::Instance()->HideLoading();
  // The level goes on, so the callback for closing is dropped before the popup goes away.
  eventClose = nullptr;
  // This has to be the base version: the override in this class would charge the coins and come
  // back here.
  Popup::OnEventOK();
}

void PopupGameOver::OnEventClose() {
  Popup::OnEventClose();
  AdNetworkManager::Instance()->HideBanner();
}

}  // namespace trellway
