// The UI that outlasts every scene: the loading veil, the coin bar, the back key, and the app's pause and quit.
#pragma once

#include <string>
#include <vector>

#include "engine/date_time.h"
#include "engine/draw/sprite.h"
#include "engine/event.h"
#include "engine/scene/template.h"
#include "engine/singleton.h"
#include "shell/input_lock.h"

namespace trellway {

class Button;
class Camera;
class MarketVersionChecker;
class UIModalLoading;
enum class ServerItemIndex;

class UIManager : public MonoSingleton<UIManager> {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void ShowLoading();
  void HideLoading();
  // Says that progress cannot be saved. Opens by itself once each time saving starts to fail.
  void ShowCannotSave();
  void DisableEventSystem() { currentEventSystem.Take(); }
  void EnableEventSystem() { currentEventSystem.Release(); }
  void CancelBooster() const { eventCancelBooster.Invoke(); }

  // ---- The coin bar
  void SetCoinCurrencyMenuLayer(bool isPopupOverLayer);
  void HideCoinCurrentMenuLayer();
  void ShowDoubleShopCoinAlarm(bool show);
  void HideDailyFreeCoinTag();
  // Flies coins from a point of a popup into the bar, with input locked. The first to land lifts holdOnUpdateCoin.
  void ShowGetCoinEffect(Object* parentTransform, const Vec2& offset, Owned<> callBack, int getCoin);

  // ---- The add-coin button
  void OnPopupShopCoin(Button* addButton);
  void OffPopupShopCoin();
  void StarterPackCloseEventAfterShopCoinButtonPress();
  // The double-coin shop while the player has one, else the plain one.
  void OpenCoinShop();

  Sprite GetLockSprite() const { return sprLock; }
  // By server item number; no sprite for a number that is no item.
  Sprite GetServerRewardItemTypeSprite(int itemIndex) const;
  Sprite GetServerRewardItemTypeSprite(ServerItemIndex item) const {
    return GetServerRewardItemTypeSprite(static_cast<int>(item));
  }

  static std::string GetLocalPushDesc(int index);
  static void RegisterLocalNotification();
  static bool IsNotchScreen() { return false; }
  // This app's page in the store.
  static std::string StoreURL();

  static inline PerRun<bool> HasEnteredFreeCoinShop;
  static inline PerRun<std::string> AdvertisingID;
  // While set, the coin label keeps showing the old balance.
  static inline PerRun<bool> holdOnUpdateCoin;

  Event<> eventCancelBooster;
  bool IsModalLoading = false;
  bool IsAppPause = false;
  bool IsInit = false;
  bool refreshLobby = false;  // The lobby must be rebuilt after the next table load.
  bool shakeSelectedBooster = false;
  bool isWaitingToUpdateForEffect = false;  // Coins are flying.
  Ref<Button> ButtonAddCoin;
  Ref<MarketVersionChecker> VersionChecker;

  // ---- Set by the template
  Ref<UIModalLoading> modalLoading;
  Ref<Camera> CoinCurrencyCamera;  // Its parent is the coin bar's layer.
  Ref<Object> ObjFreeShopCoinAlarm;
  Ref<Object> ObjDoubleShopCoinAlarm;
  Sprite sprLock;
  std::vector<Sprite> SpriteRewardItemType;
  Template PrefabGetCoinEffect1;  // The light at the place of the gain.
  Template PrefabGetCoinEffect2;  // A flying coin.
  Template PrefabGetCoinEffect3;  // The burst where it lands.

 private:
  Routine StartServices();
  void ShowShopBadges();
  void OnBackKey();
  void ReloadTablesAfterLongPause();
  void OnPause();
  void OnResume();
  Object* CoinBarLayer() const;
  Routine OpenShopWhenStoreIsReady();
  Routine FlyCoins(Ref<Object> parent, Vec2 offset, Owned<> callBack, int getCoin);
  Routine FlyOneCoin(Ref<Object> parent, Vec2 offset);

  InputLock currentEventSystem;
  bool toldCannotSave = false;
  DateTime appPauseLastTime;
  RoutineHandle storeWait;
};

}  // namespace trellway
