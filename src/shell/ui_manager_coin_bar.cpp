/*
 * Drives the coin bar: its camera depth and badges, the add-coin button's way to a shop, and the
 * coins that fly in after a gain. OnPopupShopCoin disables the pressed button, and
 * OffPopupShopCoin enables it again once the shop closes or fails to open. ShowGetCoinEffect
 * starts FlyCoins, which locks input and starts a FlyOneCoin for each coin. The first landing
 * clears holdOnUpdateCoin, which lets the label show the new balance.
 */
#include <algorithm>

#include "data/player_data_manager.h"
#include "engine/draw/camera.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "meta/packs/popup_pack.h"
#include "meta/shop/popup_shop_coin.h"
#include "meta/store/iap_manager.h"
#include "services/analytics/app_event_manager.h"
#include "services/device/irv_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/sound_sfx.h"
#include "shell/ui_manager.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

constexpr double kRestingDepth = 1;
constexpr double kRaisedDepth = 13;

constexpr int kWorthOfFlyingCoin = 10;
constexpr int kMostFlyingCoins = 10;
constexpr double kLightSeconds = 0.817;
// Shorter than a flight, so coins overlap: with a flight of 1 second, about five are in the air at
// once.
constexpr double kSecondsBetweenCoins = 0.2;
constexpr double kFlightSeconds = 1;
constexpr double kBurstSeconds = 0.5;
constexpr Vec3 kCoinIcon{-90, 4, 0};  // From the add-coin button.
constexpr Vec3 kBurstPlace{-90, 4, -2};
constexpr double kFlightDip = 50;

bool IsCoinShop(PopupType type) {
  return type == PopupType::PopupShopCoin || type == PopupType::PopupCoinDoubleShop ||
         type == PopupType::PopupCoinShop2;
}

bool HasDoubleShop() { return PlayerDataManager::Instance()->EnabledDoubleShopCoin; }

// The offer is due only inside a level, whatever the player data says elsewhere.
bool IsDueStarterPack() {
  return SceneControlManager::Instance()->CurrentSceneType == SceneType::Game &&
         PlayerDataManager::Instance()->IsDueStarterPack();
}

Object* InstantiateAt(const Template& recipe, Object* parent, const Vec3& position) {
  Object* object = Instantiate(recipe, parent);
  object->SetLocalPosition(position);
  return object;
}

}  // namespace

Object* UIManager::CoinBarLayer() const { return CoinCurrencyCamera->Owner()->Parent(); }

void UIManager::SetCoinCurrencyMenuLayer(bool isPopupOverLayer) {
  // Leaves the bar as it is, neither shown nor moved, when the map tool was the previous scene.
  if (SceneControlManager::Instance()->OldSceneType == SceneType::MapTool) return;
  CoinBarLayer()->SetActive(true);
  CoinCurrencyCamera->depth = isPopupOverLayer ? kRaisedDepth : kRestingDepth;
}

void UIManager::HideCoinCurrentMenuLayer() { CoinBarLayer()->SetActive(false); }

// The double-shop badge goes first because setting it also hides the free-coin tag. The tag is
// then shown only without a double shop, while a daily coin waits and the free-coin shop has not
// been entered in this run.
void UIManager::ShowShopBadges() {
  ShowDoubleShopCoinAlarm(HasDoubleShop());
  if (!HasDoubleShop())
    ObjFreeShopCoinAlarm->SetActive(PopupShopCoin::IsDailyFreeCoinWaiting() && !HasEnteredFreeCoinShop);
}

void UIManager::ShowDoubleShopCoinAlarm(bool show) {
  if (!ObjDoubleShopCoinAlarm) return;
  ObjDoubleShopCoinAlarm->SetActive(show);
  // The tag is hidden whether the alarm is turned on or off, so a caller that wants the tag must
  // show it afterwards.
  HideDailyFreeCoinTag();
}

void UIManager::HideDailyFreeCoinTag() { ObjFreeShopCoinAlarm->SetActive(false); }

// ---- The add-coin button

void UIManager::OnPopupShopCoin(Button* addButton) {
  auto* popups = PopupManager::Instance();
  if (IsCoinShop(popups->CurrentPopupType)) return;
  SoundSFX::Play(SFXIndex::ButtonClick);
  // Checked before the button is disabled, so the offline path has nothing to undo.
  if (IRVManager::IsOffline()) {
    popups->Open(PopupType::PopupConnectionLost);
    return;
  }

  // Stored before any branch, since OffPopupShopCoin reaches the button only through this field.
  ButtonAddCoin = addButton;
  addButton->SetInteractable(false);
  if (!IAPManager::Instance()->IsStoreInitialized) {
    // While this handle runs, Update leaves the button disabled even though no popup is open yet.
    storeWait = StartRoutine(OpenShopWhenStoreIsReady());
  } else if (IsDueStarterPack() && !popups->IsSeasonSpinOnTop()) {
    // The button stays disabled here, because closing the starter pack leads on to the coin shop.
    popups->Open<PopupPack>(PopupType::PopupStarterPack)->ActionCloseEvent = {
        // This call both tries to open the package and tells whether it did; the plain shop
        // follows only when it did not.
        this, [this] { StarterPackCloseEventAfterShopCoinButtonPress(); }};
  } else if (popups->OpenSeasonSpinPackage()) {
    OffPopupShopCoin();
  } else {
    StarterPackCloseEventAfterShopCoinButtonPress();
  }
}

// Goes straight to the coin shop once the store is ready, without offering the starter pack or the
// season package.
Routine UIManager::OpenShopWhenStoreIsReady() {
  constexpr double kMostSeconds = 15;

  ShowLoading();
  co_await NextFrame();
  const Ref<IAPManager> store = IAPManager::Instance();
  store->InitializeIfNeeded();
  // Ends when initialising stops, successfully or not, or after 15 seconds of summed frame times.
  // The cause is not kept, so IsStoreInitialized decides below.
  for (double waited = 0; store->Initializing && waited < kMostSeconds; waited += Time::DeltaTime())
    co_await NextFrame();
  HideLoading();

  if (store->IsStoreInitialized) {
    StarterPackCloseEventAfterShopCoinButtonPress();
  } else {
    OffPopupShopCoin();
    PopupManager::Instance()->Open(PopupType::PopupConnectionLost);
  }
}

void UIManager::OffPopupShopCoin() {
  if (ButtonAddCoin) ButtonAddCoin->SetInteractable(true);
}

// Runs directly or as the starter pack's close action. The analytics labels are set before the
// shop opens, so they are in place from its first moment.
void UIManager::StarterPackCloseEventAfterShopCoinButtonPress() {
  AppEventManager::m_TempBox->coinCategory = CoinCategory::Null;
  AppEventManager::m_TempBox->adAccessedBy = AdAccessedBy::Coin_Store_Popup;
  OpenCoinShop();
}

void UIManager::OpenCoinShop() {
  const PopupType shop = HasDoubleShop() ? PopupType::PopupCoinDoubleShop : PopupType::PopupShopCoin;
  // If the popup does not open, its close action will not come, so the button is freed here
  // instead.
  if (!PopupManager::Instance()->Open(shop, {.actionCloseEvent = {this, [this] { OffPopupShopCoin(); }}})) {
    OffPopupShopCoin();
  }
}

// ---- The coin fly

void UIManager::ShowGetCoinEffect(Object* parentTransform, const Vec2& offset, Owned<> callBack, int getCoin) {
  // No gain means no input lock and no change to the bar; the callback runs before this method
  // returns.
  if (getCoin == 0) {
    callBack();
  } else {
    StartRoutine(FlyCoins(parentTransform, offset, std::move(callBack), getCoin));
  }
}

Routine UIManager::FlyCoins(Ref<Object> parent, Vec2 offset, Owned<> callBack, int getCoin) {
  InputLock input;
  input.Take();
  SetCoinCurrencyMenuLayer(true);
  isWaitingToUpdateForEffect = true;

  const Ref<Object> light = parent ? InstantiateAt(PrefabGetCoinEffect1, parent, {offset, 0}) : nullptr;
  co_await Seconds(kLightSeconds);
  // With its parent gone before the first coin set off, none will land to bring the label up to date.
  if (!parent) holdOnUpdateCoin = false;
  // One flying coin per 10 gained, within 1 to 10: a gain of 5 sends 1, 35 sends 3 and 500 sends
  // 10.
  const int coins = std::clamp(getCoin / kWorthOfFlyingCoin, 1, kMostFlyingCoins);
  // The parent is checked before each coin, so a popup that goes away ends the stream. Coins
  // already flying hang from the button and finish their flight.
  for (int coin = 0; coin < coins && parent; ++coin) {
    StartRoutine(FlyOneCoin(parent, offset));
    co_await Seconds(kSecondsBetweenCoins);
  }
  Destroy(light.Get());
  // The last coin left 0.2 seconds before the loop ended, so one more flight time covers its
  // landing before input is released.
  co_await Seconds(kFlightSeconds);

  input.Release();
  // A popup that closed meanwhile may have put the bar away, and it has no business over a level.
  if (CoinBarLayer()->IsActiveSelf()) SetCoinCurrencyMenuLayer(false);
  // Cleared before the callback, which therefore finds the effect finished.
  isWaitingToUpdateForEffect = false;
  callBack();
}

Routine UIManager::FlyOneCoin(Ref<Object> parent, Vec2 offset) {
  // Inactive objects are searched too, so the button is found even if the bar has been put away.
  const Ref<Object> button = CoinBarLayer()->GetInChildren<Button>(Search::IncludeInactive)->Owner();
  // The popup and the bar are drawn by different cameras. The point is carried from one to the
  // other and then into the button's space, so the coin starts where the popup shows the gain.
  const Vec3 place = PopupManager::Instance()->PopupCamera->CarryTo(CoinCurrencyCamera, parent->ToWorld({offset, 0}));
  const Vec3 start{Vec2(button->ToLocal(place)), 0};
  // Bends the path through the icon's x: from a start of (100, -300) the control point is (-90,
  // -350) and the end (-90, 4).
  const Vec3 control{kCoinIcon.x, start.y - kFlightDip, 0};

  const Ref<Object> coin = Instantiate(PrefabGetCoinEffect2, button);
  SoundSFX::Play(SFXIndex::GetCoinStart);
  for (double flown = 0; flown < kFlightSeconds; flown += Time::DeltaTime()) {
    coin->SetLocalPosition(Utils::Bezier(flown / kFlightSeconds, start, control, kCoinIcon));
    co_await NextFrame();
  }
  Destroy(coin.Get());

  SoundSFX::Play(SFXIndex::GetCoinEnd);
  // The label then shows the whole new balance at once instead of counting up with each coin.
  holdOnUpdateCoin = false;
  const Ref<Object> burst = InstantiateAt(PrefabGetCoinEffect3, button, kBurstPlace);
  co_await Seconds(kBurstSeconds);
  Destroy(burst.Get());
}

}  // namespace trellway
