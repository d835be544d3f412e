/*
 * Presents a won level: counts the score up, brings the stars down one by one, offers a shop pack
 * and leads on. SetPopupLevelSuccess starts two routines side by side, one for the score and one
 * for the stars, and the star routine hands over to a third for the lasting glow. The star
 * routines share starEffects, and OnDisable ends routines, effects and sound together. OnEventOK
 * and OnEventClose report how the player left, and a watched ad goes on through OnEventOK.
 */
#include "session/popups/popup_game_clear_new.h"

#include <ranges>

#include "data/localizing_string_manager.h"
#include "data/player_data_manager.h"
#include "engine/input.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/ads/ad_network_manager.h"
#include "meta/shop/items_shop_coin_package.h"
#include "meta/store/iap_manager.h"
#include "services/analytics/app_event_manager.h"
#include "services/device/irv_manager.h"
#include "session/game_main.h"
#include "session/popups/popup_game_start.h"
#include "shell/sound_sfx.h"
#include "shell/ui_manager.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

constexpr int kMovesForAd = 3;
using enum ServerItemIndex;

// The position of the last step pack in shopCoinPackageData; the entry after it is the starter
// pack.
constexpr int kLastStep = 4;
constexpr Vec2 kSizeWithoutPack{540, 562};
constexpr Vec2 kPlaceWithoutPack{0, 112};
// A share of the whole score, so the count takes 1 / 0.8 = 1.25 s however high the score is.
constexpr double kCountSharePerSecond = 0.8;
constexpr double kFirstStarDelay = 0.5;
constexpr double kStarSeconds = 0.5;
constexpr double kStarSoundDelay = 0.25;
constexpr double kLastStarSeconds = 0.667;
constexpr double kIdleGlowDelay = 0.1;
constexpr std::array kStarSounds = {SFXIndex::GameClearPopupStar1, SFXIndex::GameClearPopupStar2,
                                    SFXIndex::GameClearPopupStar3};

void AfterLeaving() {
  UIManager::Instance()->HideCoinCurrentMenuLayer();
  AdNetworkManager::Instance()->ShowInterstitialAdOrRewardAd(AdAccessedBy::Game_Clear);
}

// A pack as it is offered, named in the player's language.
ShopCoinPackageData Offered(ShopCoinPackageData pack) {
  // Works on a copy, so the shared table keeps the untranslated name that Caption needs the next
  // time.
  pack.name = LocalizingStringManager::Caption(pack.name);
  return pack;
}

}  // namespace

// The order carries meaning: entries 0 to 4 are the steps for paying players, matched by position
// to the products from StepPackage_1 on, and the last entry is the starter pack. A further step
// goes in before the last entry and needs kLastStep raised.
const std::array<ShopCoinPackageData, 6> PopupGameClearNew::shopCoinPackageData = {{
    {"80% sale", 10, 2.99f, {{BoosterHammer, 1}, {BoosterHBomb, 1}, {BoosterVBomb, 1}, {BoosterCandyPack, 1}}},
    {"70% sale", 30, 4.99f, {{BoosterHammer, 2}, {BoosterHBomb, 1}, {BoosterVBomb, 1}, {BoosterCandyPack, 1}}},
    {"70% sale", 70, 9.99f, {{BoosterHammer, 1}, {BoosterHBomb, 2}, {BoosterVBomb, 2}, {BoosterCandyPack, 1}}},
    {"70% sale", 110, 12.99f, {{BoosterHammer, 1}, {BoosterHBomb, 1}, {BoosterVBomb, 1}, {BoosterCandyPack, 2}}},
    {"70% sale", 150, 19.99f, {{BoosterHammer, 2}, {BoosterHBomb, 2}, {BoosterVBomb, 2}, {BoosterCandyPack, 2}}},
    {"80% sale",
     0,
     0.99f,
     {{Coin, 20}, {BoosterHammer, 1}, {BoosterCandyPack, 1}, {BoosterHBomb, 1}, {BoosterVBomb, 1}}},
}};

void PopupGameClearNew::Start() {
  OfferPack();
  Popup::Start();
}

void PopupGameClearNew::OfferPack() {
  const bool canSell =
      IRVManager::CurrentNetStatus() == NetStatus::NetVerified && IAPManager::Instance()->IsStoreInitialized;
  const auto* player = PlayerDataManager::Instance();
  // At most one pack is on view, and none while the network is unverified or the store is not
  // ready.
  packageBehavior->Owner()->SetActive(canSell && player->IsPayUser());
  starterPackageBehavior->Owner()->SetActive(canSell && !player->IsPayUser());
  if (!canSell) {
    panelBack->SetSize(kSizeWithoutPack)->SetAnchoredPosition(kPlaceWithoutPack);
  } else if (player->IsPayUser()) {
    // Keeps a player who is past the last step at that step. An index of 7 becomes 4, so neither
    // the starter pack nor a position outside the table can be reached from here.
    const int step = std::clamp(player->StepPackageIndex, 0, kLastStep);
    packageBehavior->SetData(Offered(shopCoinPackageData.at(static_cast<std::size_t>(step))),
                             StoreProductType::StepPackage_1 + step, CoinShopType::StepSalePackage,
                             PurchaseTypeOfPopup::StepSalePackage);
  } else {
    starterPackageBehavior->SetData(Offered(shopCoinPackageData.back()), StoreProductType::StarterPack,
                                    CoinShopType::StepSalePackage, PurchaseTypeOfPopup::StepSalePackage);
  }
}

float PopupGameClearNew::GetStartPackPriceDollar() { return IAPManager::PriceDollar(StoreProductType::StarterPack); }

void PopupGameClearNew::OnEnable() {
  Owner()->SetLocalScale(1);
  Popup::OnEnable();
}

void PopupGameClearNew::OnDisable() {
  // Goes first, so that no star routine adds an effect after they have been cleared.
  StopAllRoutines();
  RemoveStarEffect();
  // The routine that ends this loop when the count is done may have been stopped halfway, so the
  // sound has to be ended here.
  std::exchange(GameClearLoopSound, {}).Stop();
}

void PopupGameClearNew::Update() {
  if (Input::Pressed(Key::Y)) StartRoutine(waitGetStarEffect(kFirstStarDelay, static_cast<int>(ObjsStar.size())));
}

void PopupGameClearNew::SetPopupLevelSuccess(int score, int level, int starCount) {
  // Holds until the player does something else; OnEventOK turns it into Next.
  AppEventManager::m_TempBox->stageClearedPopupClosedAction = StageClearPopupClosedAction::Close;
  SetAdCompletedStepReached(AdCompletedStepReached::None);
  UIManager::Instance()->HideCoinCurrentMenuLayer();
  nStartLevel = level;
  TextLevel->SetText(LevelCaption(level));
  TextScore->SetText("");
  StartRoutine(GameClearScoreAnimation(score));
  StartRoutine(waitGetStarEffect(kFirstStarDelay, starCount));
}

Routine PopupGameClearNew::GameClearScoreAnimation(int targetScore) {
  GameClearLoopSound = SoundSFX::Play(SFXIndex::GameClearPopupScoreCountLoop, {.loop = true});
  int shown = 0;
  // Runs until the full score is on show and not for a set time, so the last text is exact. For a
  // score of 10000 it shows 5000 when t reaches 0.5, after about 0.63 s.
  for (double t = 0; shown < targetScore; t += Time::DeltaTime() * kCountSharePerSecond) {
    shown = static_cast<int>(Lerp(0, targetScore, Clamp01(t)));
    TextScore->SetText(Utils::GetCurrencyNumberString(shown));
    co_await NextFrame();
  }
  std::exchange(GameClearLoopSound, {}).Stop();
  SoundSFX::Play(SFXIndex::GameClearPopupScoreCountEnd);
}

Routine PopupGameClearNew::waitGetStarEffect(double delay, int starCount) {
  co_await Seconds(delay);
  // Clears what an earlier run left, or old effects would stand beside the new ones.
  RemoveStarEffect();
  // A starCount above the number of places just fills them all.
  for (std::size_t i = 0; i < ObjsStar.size() && std::cmp_less(i, starCount); ++i) {
    // The effect brings a star of its own down onto the place.
    ObjsStar[i]->SetActive(true);
    // The effect is a child of the place, which therefore has to be active. Only the picture is
    // switched off, or two stars would show.
    ObjsStar[i]->Get<Image>()->SetEnabled(false);
    starEffects.emplace_back(Instantiate(PrefabGetStarEffect, ObjsStar[i]));
    SoundSFX::Play(kStarSounds.at(i), {.delay = kStarSoundDelay});
    co_await Seconds(kStarSeconds);
  }
  co_await Seconds(kLastStarSeconds);

  // RemoveStarEffect would switch the places off as well. They have to stay on, since their own
  // pictures take over in the next line as the effects go.
  DestroyStarEffects();
  // views::take stops at the last place by itself but needs a starCount that is not negative.
  for (Object* star : ObjsStar | std::views::take(starCount)) star->Get<Image>()->SetEnabled(true);
  StartRoutine(waitIdleStarEffect(kIdleGlowDelay, starCount));
}

Routine PopupGameClearNew::waitIdleStarEffect(double delay, int starCount) {
  co_await Seconds(delay);
  CreateStarIdleEffect(starCount);
}

void PopupGameClearNew::CreateStarIdleEffect(int starCount) {
  // Switches every place off; the loop then turns on just the earned ones within the same call, so
  // no frame shows them missing.
  RemoveStarEffect();
  for (Object* star : ObjsStar | std::views::take(starCount)) {
    star->SetActive(true);
    starEffects.emplace_back(Instantiate(PrefabStarIdleEffect, star));
  }
}

void PopupGameClearNew::RemoveStarEffect() {
  DestroyStarEffects();
  for (Object* star : ObjsStar) {
    if (star) star->SetActive(false);
  }
}

void PopupGameClearNew::DestroyStarEffects() {
  // The list is emptied before its effects are destroyed, so a second call finds nothing left to
  // destroy.
  for (Object* effect : std::exchange(starEffects, {})) Destroy(effect);
}

void PopupGameClearNew::OnEventOK() {
  // A second press would otherwise send the report and ask for an ad again.
  if (IsClosed()) return;
  Popup::OnEventOK();
  StageClearPopupClosedAction& action = AppEventManager::m_TempBox->stageClearedPopupClosedAction;
  // An Invite noted while the popup was open outranks Next.
  if (action != StageClearPopupClosedAction::Invite) action = StageClearPopupClosedAction::Next;
  AppEventManager::Instance()->SendAppEventPopupLevelCleared();
  AfterLeaving();
}

void PopupGameClearNew::OnEventClose() {
  if (IsClosed()) return;
  // The action is left alone here, so it is still the Close of SetPopupLevelSuccess unless
  // something else was noted since.
  AppEventManager::Instance()->SendAppEventPopupLevelCleared();
  Popup::OnEventClose();
  AfterLeaving();
}

void PopupGameClearNew::OnPressNextByAD() {
  AdNetworkManager::Instance()->ShowRewardAVIAd({this, [this](bool watched) { OnNextAdClosed(watched); }});
}

void PopupGameClearNew::OnNextAdClosed(bool watched) {
  // An ad that was not watched gives nothing and leaves the popup open.
  if (!watched) return;
  // Set before OnEventOK, so that whatever leaving sets off already finds the flag.
  GameMain::rewardMove3ByADStart = true;
  OnEventOK();
  const int coins = PlayerDataManager::Instance()->Coin;
  // The balance goes in twice because this ad pays in moves, which leaves the coins as they were.
  AppEventManager::Instance()->SendAppEventAdCompleted(coins, coins, AdRewardType::StartMove3, kMovesForAd,
                                                       AdAccessedBy::Level_Result_Popup);
  AppEventManager::Instance()->SendAppEventAdCompleteSimple(AdAccessedBy::Level_Result_Popup);
}

void PopupGameClearNew::SendAppEventAdWatchingFunnel(int beforeLife, AdCompletedStepReached step) {
  // This report and the three below differ in the reward type alone.
  SendAdWatchingStep(beforeLife, step, AdRewardType::PlayWithItem, 1, accessedBy);
}

void PopupGameClearNew::SendAppEventAdWatchingFunnelForGuestBonus(int beforeLife, AdCompletedStepReached step) {
  SendAdWatchingStep(beforeLife, step, AdRewardType::GuestBonus, 1, accessedBy);
}

void PopupGameClearNew::SendAppEventAdWatchingFunnelForPreBooster(int beforeLife, AdCompletedStepReached step) {
  SendAdWatchingStep(beforeLife, step, AdRewardType::PreBooster, 1, accessedBy);
}

void PopupGameClearNew::SendAppEventAdWatchingFunnelForStar(int beforeLife, AdCompletedStepReached step) {
  SendAdWatchingStep(beforeLife, step, AdRewardType::Star, 1, accessedBy);
}

}  // namespace trellway
