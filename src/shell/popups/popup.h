// The base of every dialog: its opening animation, and the OK, negative and close events that it reports.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/date_time.h"
#include "engine/event.h"
#include "engine/scene/object.h"
#include "shell/popups/popup_type.h"

namespace trellway {

// What an opener hands to its popup.
struct IPopupData {
  virtual ~IPopupData() = default;
};

// An action is written {this, [this] { ... }} and is dropped if that owner has died. It runs once its popup is gone,
// so the popup itself cannot be the owner.
struct PopupOptions {
  bool enableBackCloseButton = true;  // A touch beside the popup closes it.
  Owned<> actionCloseEvent;
  Owned<> actionEvent;
  Owned<> actionNegativeEvent;
  bool holdEventOK = false;  // The popup stays open on that event.
  bool holdEventNegative = false;
  bool enableOverlapPopup = false;  // The blocker also covers the popups beneath.
  bool disableBackKey = false;
  bool enableBlocking = true;
  std::shared_ptr<IPopupData> data;
};

struct TweeningPopupObject {
  Ref<Object> obj;
  double delay = 0.25;
  double duration = 0.26;
};

enum class LayoutType {
  None,
  Logout_NoFreeLife_NotFullLife,
  Logout_NoFreeLife_FullLife,
  Logout_FreeLife_NotFullLife,
  Logout_FreeLife_FullLife,
  Login_NoFreeLife_NotFullLife,
  Login_NoFreeLife_FullLife,
  Login_FreeLife_NotFullLife,
  Login_FreeLife_FullLife,
  Max,
};

struct PopupLayout {
  LayoutType type = LayoutType::None;
  Ref<Object> obj;
  // Both zero leaves the object where it is.
  Vec2 position;
  Vec2 size;
};

class Popup : public Component {
 public:
  void Start() override;
  void OnEnable() override;

  // The manager calls it on the new popup, before Start.
  virtual void Open(PopupType popupType, const PopupOptions& options);
  virtual void SoundPlayShow();
  virtual void SoundPlayHide() {}

  // Each closes this popup, never another, and then runs its action. They do nothing once it is closed.
  virtual void OnEventOK();
  virtual void OnEventNegative();
  virtual void OnEventClose();

  bool IsClosed() const { return isClosed || !IsAlive(); }

  void ChangeLayout(LayoutType type);
  void SetLayout(LayoutType type, Object* object, const Vec2& position = {}, const Vec2& size = {});

  // ---- Set by the template. The four lists hold the parts that pop in, in the order in which they do.
  std::vector<Ref<Object>> DefaultTweeningButtons;
  std::vector<TweeningPopupObject> tweeningObjects;
  std::vector<Ref<Object>> CloseTweeningButtons;
  std::vector<Ref<Object>> ListTweenObjects;
  double listTweenObjectsDelay = 0;
  bool ShowOpenCloseTweenEffect = true;
  double tweenTimeToOpen = 0.4;
  bool UseClosingByBlocker = true;
  bool DontDestroy = false;   // Closing only deactivates it.
  bool IsCloseEvent = false;  // Closing raises the manager's eventPoupClose.
  std::vector<Ref<Object>> layoutObjects;
  std::vector<PopupLayout> layouts;

  // ---- Set on opening.
  PopupType m_PopupType = PopupType::PopupNone;
  Owned<> eventClose;
  Owned<> eventNegative;
  Owned<> eventOK;
  bool holdEventOK = false;
  bool holdEventNegative = false;
  bool enableBackBlockingClose = false;
  bool EnableOverlapPopup = false;
  bool DisableBackKey = false;
  std::shared_ptr<IPopupData> popupData;
  DateTime PopupOpenDateTime = Clock::Now();

 protected:
  static constexpr double kPopInSeconds = 0.3;
  static constexpr double kPopInStagger = 0.1;

  void StartPopupTween();
  // Grows a part from nothing to the scale it had when it was first animated.
  void TweenScaleObject(Object* part, double duration, double delay);

  double tweeningMaxDelay = 0;
  double totalListDelay = 0;

 private:
  friend class PopupManager;

  void ZoomIn();
  void StartTweeningObjects();
  void PopInList();

  std::map<const Object*, Vec2> dicTweeningBaseScale;
  bool isClosed = false;
};

}  // namespace trellway
