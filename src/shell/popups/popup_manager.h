// Opens popups by type, keeps the stack of open ones and the queue of waiting ones, and runs the blocker behind them.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/singleton.h"
#include "shell/popups/popup.h"
#include "shell/popups/popup_common.h"

namespace trellway {

class Camera;

// A type is served by the template that is registered under its name, such as "PopupSetting".
class PopupManager : public MonoSingleton<PopupManager> {
 public:
  void Start() override;

  // Puts a new popup on top. The type that is on top already is returned as it is; one with no template gives null.
  Popup* Open(PopupType type, const PopupOptions& options = {});
  template <class T>
  T* Open(PopupType type, const PopupOptions& options = {}) {
    return dynamic_cast<T*>(Open(type, options));
  }
  PopupCommon* OpenCommonPopup(PopupType type, const std::string& title, const std::string& message,
                               const PopupOptions& options = {});
  PopupCommon* OpenCommonCustomPopup(PopupType type, const std::string& title, const std::string& message,
                                     const std::string& buttonYes, const std::string& buttonNo,
                                     const PopupOptions& options = {});

  // Opens the popup as soon as no other is open. True only when the request had to be queued.
  bool Add(PopupType type, const PopupOptions& options = {});
  void NextOpen();

  // Closes the top popup, or that one wherever it is in the stack. Neither runs an action.
  void Close();
  void Close(Popup* popup);
  // Also forgets the waiting requests.
  void CloseAllPopup(bool UseCloseEvent = false);

  bool IsOpenPopupNow() const { return !listOpenedPopupObject.empty(); }
  bool IsOpendPopupObject(PopupType type) const;
  // Bottom to top.
  std::vector<Popup*> OpenPopups() const;

  // ---- The blocker
  void EnableBackCloseEvent() { blockerCloses = true; }
  void DisableBackCloseEvent() { blockerCloses = false; }
  void OnPressBlocker();
  void OnOffBackBlocker(bool isOn);
  Object* GetBackBlockingTransform() const { return ObjBackBlocking; }

  // ---- The way into the shop: an offer first when there is one, then the coins.
  void OpenPopupShopCoin();
  void StarterPackCloseEventAfterShopCoinButtonPress();
  // Opens the shop of an event that is running, if any.
  bool CheckSeasonEvent();
  bool IsSeasonSpinOnTop() const;
  // Opens the package that goes with the season wheel on top, if it has one to offer.
  bool OpenSeasonSpinPackage();

  Ref<Popup> CurrentPopup;
  PopupType CurrentPopupType = PopupType::PopupNone;
  bool IsActive = false;
  Event<PopupType> eventPoupClose;

  // ---- Set by the template
  Ref<Camera> PopupCamera;
  Ref<Object> ParentPopupGroup;
  Ref<Object> ObjBackBlocking;
  Ref<Object> ObjShade;  // Dims the popups that lie between the blocker and the top one.
  Template PrefabCombinationBG;

 private:
  struct WaitingPopupItem {
    PopupType type;
    PopupOptions options;
  };

  bool IsOnTop(PopupType type) const { return CurrentPopup && CurrentPopupType == type; }
  void Dismiss(Popup* popup);
  void RefreshTop();
  void ShadeCoveredPopups();
  // Closing the offer leads on to the coin shop.
  bool OpenOfferBeforeCoins(PopupType offer);

  std::vector<Ref<Popup>> listOpenedPopupObject;
  std::deque<WaitingPopupItem> waitingPopups;
  bool blockerCloses = false;
};

}  // namespace trellway
