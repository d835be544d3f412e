/*
 * Keeps the open popups in a list whose last entry is the top, and derives the rest of the state
 * from it. Open appends to the list and Dismiss marks a popup closed; RefreshTop must follow
 * either, as it drops closed entries and updates CurrentPopup, the touches and the blocker. Once
 * the list is empty, Close takes the next request from the queue that Add fills.
 */
#include "shell/popups/popup_manager.h"

#include <algorithm>
#include <ranges>

#include "engine/diagnostics/failure.h"
#include "engine/ui/canvas.h"
#include "shell/ui_manager.h"
#include "shell/util/enum_name.h"
#include "shell/widgets/ui_tween_list.h"

namespace trellway {
namespace {

CanvasGroup* GroupOf(Object* object) {
  auto* group = object->Get<CanvasGroup>();
  return group ? group : object->Add<CanvasGroup>();
}

// Moving to the end first makes the sibling's index right whichever side the object came from. In
// A, moved, B, sibling, the first step gives A, B, sibling, moved; index 2 then gives A, B, moved,
// sibling. Without it, index 3 would put the object in front of the sibling.
void PutDirectlyBehind(Object* moved, const Object* sibling) {
  moved->SetAsLastSibling();
  moved->SetSiblingIndex(sibling->SiblingIndex());
}

// A popup that is opened late in a frame would flash at full size before its opening animation shrinks it.
class HiddenUntilStart : public Component {
 public:
  // The template's alpha is saved, not assumed to be 1, and Start puts it back.
  void Awake() override { alpha = std::exchange(GroupOf(Owner())->alpha, 0); }
  void Start() override { GroupOf(Owner())->alpha = alpha; }

 private:
  double alpha = 1;
};

}  // namespace

void PopupManager::Start() {
  // A popup may have been opened before this runs, and its blocker has to stay on.
  if (!IsOpenPopupNow()) OnOffBackBlocker(false);
}

Popup* PopupManager::Open(PopupType type, const PopupOptions& options) {
  // Only the top is compared, so a type that lies deeper in the stack is opened a second time. The
  // new options are ignored for the popup returned here.
  if (IsOnTop(type)) return CurrentPopup;
  if (!HasTemplate(EnumName(type))) return nullptr;

  Object* object = Instantiate(EnumName(type), ParentPopupGroup);
  object->SetActive(true);
  auto* popup = object->Get<Popup>();
  if (!popup) {
    Destroy(object);
    return nullptr;
  }
  object->SetLocalPosition(Vec3{});
  object->Add<HiddenUntilStart>();

  popup->EnableOverlapPopup = options.enableOverlapPopup;
  popup->DisableBackKey = options.disableBackKey;
  popup->popupData = options.data;
  popup->Open(type, options);
  // Must be set before RefreshTop, which copies it into blockerCloses.
  popup->enableBackBlockingClose = options.enableBackCloseButton;

  if (popup->EnableOverlapPopup && ObjBackBlocking) PutDirectlyBehind(ObjBackBlocking, object);
  listOpenedPopupObject.emplace_back(popup);
  RefreshTop();
  // Without enableBlocking the blocker is left as it is, so one that is on for a lower popup stays
  // on.
  if (options.enableBlocking) OnOffBackBlocker(true);

  popup->SoundPlayShow();
  if (auto* tweens = object->Get<UITweenList>()) tweens->PlayTweenListOpen();
  return popup;
}

PopupCommon* PopupManager::OpenCommonPopup(PopupType type, const std::string& title, const std::string& message,
                                           const PopupOptions& options) {
  auto* popup = Open<PopupCommon>(type, options);
  if (popup) popup->SetText(title, message);
  return popup;
}

PopupCommon* PopupManager::OpenCommonCustomPopup(PopupType type, const std::string& title, const std::string& message,
                                                 const std::string& buttonYes, const std::string& buttonNo,
                                                 const PopupOptions& options) {
  auto* popup = Open<PopupCommon>(type, options);
  if (popup) popup->SetText(title, message, buttonYes, buttonNo);
  return popup;
}

bool PopupManager::Add(PopupType type, const PopupOptions& options) {
  if (IsOnTop(type) || !HasTemplate(EnumName(type))) return false;
  if (!IsOpenPopupNow()) {
    Open(type, options);
    return false;
  }
  // A type waits at most once; a repeated request is dropped along with its options.
  if (std::ranges::count(waitingPopups, type, &WaitingPopupItem::type) > 0) return false;
  waitingPopups.push_back({type, options});
  return true;
}

void PopupManager::NextOpen() {
  if (waitingPopups.empty()) return;
  // The request leaves the queue before Open, so whatever Open sets off no longer finds it there.
  const WaitingPopupItem next = std::move(waitingPopups.front());
  waitingPopups.pop_front();
  Open(next.type, next.options);
}

void PopupManager::Close() { Close(CurrentPopup); }

void PopupManager::Close(Popup* popup) {
  if (popup && !popup->IsClosed()) Dismiss(popup);
  RefreshTop();
  // This is reached even when there was nothing to close, so Close on an empty stack still starts
  // the next waiting popup.
  if (!IsOpenPopupNow()) NextOpen();
}

void PopupManager::CloseAllPopup(bool UseCloseEvent) {
  waitingPopups.clear();
  // The loop works on a copy, from top to bottom, because closing changes the list. A popup opened
  // by a close action is not in the copy and stays open.
  const std::vector<Popup*> open = OpenPopups();
  for (Popup* popup : open | std::views::reverse) {
    if (popup->IsClosed()) continue;
    Guarded("closing a popup", [&] { Dismiss(popup); });
    // Refreshing before the action lets it see the stack without the popup just closed.
    RefreshTop();
    if (UseCloseEvent) popup->eventClose();
  }
  // Close actions and listeners may have queued new requests meanwhile; these are dropped too.
  waitingPopups.clear();
  RefreshTop();
  // That is a shop's close action, which has not run.
  if (auto* ui = UIManager::Existing()) ui->OffPopupShopCoin();
}

bool PopupManager::IsOpendPopupObject(PopupType type) const {
  return std::ranges::count(OpenPopups(), type, &Popup::m_PopupType) > 0;
}

std::vector<Popup*> PopupManager::OpenPopups() const {
  std::vector<Popup*> open;
  for (Popup* popup : listOpenedPopupObject) {
    if (popup && !popup->IsClosed()) open.push_back(popup);
  }
  return open;
}

void PopupManager::OnPressBlocker() {
  // Going through OnEventClose runs the close action, which Close alone would not.
  if (blockerCloses && CurrentPopup && CurrentPopup->UseClosingByBlocker) CurrentPopup->OnEventClose();
}

void PopupManager::OnOffBackBlocker(bool isOn) {
  if (ObjBackBlocking) ObjBackBlocking->SetActive(isOn);
}

void PopupManager::Dismiss(Popup* popup) {
  // Marked first, so that a call to Close from the code below does not dismiss the popup twice.
  popup->isClosed = true;
  // The blocker had been raised to just behind this popup; it goes back beneath the others.
  if (popup->EnableOverlapPopup && ObjBackBlocking) ObjBackBlocking->SetAsFirstSibling();
  popup->SoundPlayHide();
  if (popup->DontDestroy) {
    popup->Owner()->SetActive(false);
  } else {
    Destroy(popup->Owner());
  }
  if (popup->IsCloseEvent) eventPoupClose.Invoke(popup->m_PopupType);
}

// Drops the popups that are gone, and hands the touches and the blocker to the topmost one that is left.
void PopupManager::RefreshTop() {
  std::erase_if(listOpenedPopupObject, [](const Popup* popup) { return !popup || popup->IsClosed(); });
  IsActive = IsOpenPopupNow();
  Popup* top = IsActive ? listOpenedPopupObject.back().Get() : nullptr;
  const bool topChanged = top != CurrentPopup;
  CurrentPopup = top;
  CurrentPopupType = top ? top->m_PopupType : PopupType::PopupNone;

  for (Popup* popup : listOpenedPopupObject) GroupOf(popup->Owner())->takesPointer = popup == top;
  if (!top) {
    OnOffBackBlocker(false);
  } else if (topChanged) {
    // Taken over only when the top changes, so a DisableBackCloseEvent made since then survives a
    // refresh with the same top.
    blockerCloses = top->enableBackBlockingClose;
    top->Owner()->SetActive(true);
  }
  if (ObjShade) ShadeCoveredPopups();
}

void PopupManager::ShadeCoveredPopups() {
  const std::size_t count = listOpenedPopupObject.size();
  // The entry at count - 2 is the popup just below the top. With the blocker at index 0 and popups
  // at 1 and 2, 0 < 1 asks for the shade; with the blocker raised between them, at 1 over a popup
  // at 0, it already covers the lower one.
  const bool isNeeded =
      count > 1 && ObjBackBlocking->SiblingIndex() < listOpenedPopupObject[count - 2]->Owner()->SiblingIndex();
  ObjShade->SetActive(isNeeded);
  if (isNeeded) PutDirectlyBehind(ObjShade, CurrentPopup->Owner());
}

}  // namespace trellway
