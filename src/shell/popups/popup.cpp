/*
 * Plays a popup's opening animation and turns its buttons into the actions its opener supplied.
 * Open stores those actions; later StartPopupTween zooms the popup as a whole and staggers its
 * parts behind it. The delays worked out there, tweeningMaxDelay and totalListDelay, place the
 * later groups of parts after the earlier ones.
 */
#include "shell/popups/popup.h"

#include <algorithm>

#include "engine/motion/tween.h"
#include "engine/time.h"
#include "services/global_setting.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/sound_sfx.h"

namespace trellway {
namespace {

// The parts wait this long for the popup itself to grow.
constexpr double kZoomHeadStart = 0.2;

bool IsShown(const Object* part) { return part && part->IsActiveSelf(); }

}  // namespace

void Popup::Start() {
  if (!DontDestroy) StartPopupTween();
}

// A popup that is only deactivated on closing comes back through here, so the animation is tied to
// activation instead of to Start.
void Popup::OnEnable() {
  if (DontDestroy) StartPopupTween();
}

void Popup::Open(PopupType popupType, const PopupOptions& options) {
  m_PopupType = popupType;
  eventOK = options.actionEvent;
  eventNegative = options.actionNegativeEvent;
  eventClose = options.actionCloseEvent;
  holdEventOK = options.holdEventOK;
  holdEventNegative = options.holdEventNegative;
}

void Popup::SoundPlayShow() {
  // The reward popup brings its own fanfare.
  if (m_PopupType != PopupType::PopupRewardItems) SoundSFX::Play(SFXIndex::ZoomPopupShow);
}

void Popup::OnEventOK() {
  if (IsClosed()) return;
  SoundSFX::Play(SFXIndex::ButtonClick);
  // Closing comes before the action, so the action finds this popup closed, and a second press
  // stops at IsClosed. If this was the last open popup, the next waiting one is already up by
  // then.
  if (!holdEventOK) PopupManager::Instance()->Close(this);
  eventOK();
}

void Popup::OnEventNegative() {
  if (IsClosed()) return;
  if (!holdEventNegative) PopupManager::Instance()->Close(this);
  eventNegative();
}

void Popup::OnEventClose() {
  if (IsClosed()) return;
  SoundSFX::Play(SFXIndex::PopupHideAfterClick);
  PopupManager::Instance()->Close(this);
  eventClose();
}

void Popup::ChangeLayout(LayoutType type) {
  for (const auto& object : layoutObjects) object->SetActive(false);
  for (const PopupLayout& layout : layouts) {
    if (layout.type != type) continue;
    layout.obj->SetActive(true);
    if (layout.position == Vec2{} && layout.size == Vec2{}) continue;
    layout.obj->SetLocalPosition(Vec3{layout.position, 0});
    layout.obj->SetSize(layout.size);
  }
}

void Popup::SetLayout(LayoutType type, Object* object, const Vec2& position, const Vec2& size) {
  layouts.push_back({type, object, position, size});
}

void Popup::StartPopupTween() {
  PopupOpenDateTime = Clock::Now();
  if (ShowOpenCloseTweenEffect) ZoomIn();

  tweeningMaxDelay = 0;
  // Hidden parts are not animated, so their delays must not hold up the groups that follow.
  for (const TweeningPopupObject& part : tweeningObjects) {
    if (IsShown(part.obj)) tweeningMaxDelay = std::max(tweeningMaxDelay, part.delay);
  }
  const auto listed = static_cast<double>(std::ranges::count_if(ListTweenObjects, IsShown));
  // The delay at which the last visible list part starts. With a longest part delay of 0.5, no
  // extra list delay and three visible entries it is 0.5 + 0 + 3 * 0.1 = 0.8; PopInList starts
  // them at 0.6, 0.7 and 0.8.
  totalListDelay = tweeningMaxDelay + listTweenObjectsDelay + listed * kPopInStagger;

  StartTweeningObjects();
  PopInList();
}

void Popup::ZoomIn() {
  // The zoom runs at GlobalSetting::FPS; when it ends, only the game scene drops to LOW_FPS.
  Time::SetTargetFrameRate(GlobalSetting::FPS);
  const Vec2 orgScale = Owner()->LocalScale();
  Owner()->SetLocalScale(0);
  Tween::Scale(Owner(), orgScale, tweenTimeToOpen).SetEase(Ease::OutBack).OnComplete(this, [] {
    if (SceneControlManager::Instance()->CurrentSceneType != SceneType::Game) return;
    Time::SetTargetFrameRate(GlobalSetting::LOW_FPS);
  });
}

void Popup::StartTweeningObjects() {
  for (const auto& button : DefaultTweeningButtons) TweenScaleObject(button, kPopInSeconds, 0);
  if (!DefaultTweeningButtons.empty()) SoundSFX::PlayCap(SFXIndex::PopupOpenEffectLow);

  for (const TweeningPopupObject& part : tweeningObjects) TweenScaleObject(part.obj, part.duration, part.delay);
  if (!tweeningObjects.empty()) {
    // The whole group shares one sound, timed by its first entry.
    SoundSFX::PlayCapDelay(this, tweeningObjects.front().delay, SFXIndex::PopupOpenEffectMid);
  }

  const double closeDelay = tweeningMaxDelay + kPopInStagger;
  for (const auto& button : CloseTweeningButtons) TweenScaleObject(button, kPopInSeconds, closeDelay);
  if (!CloseTweeningButtons.empty()) {
    SoundSFX::PlayCapDelay(this, closeDelay + kPopInStagger, SFXIndex::PopupOpenEffectHigh);
  }
}

void Popup::PopInList() {
  double delay = tweeningMaxDelay + kPopInStagger + listTweenObjectsDelay;
  for (const auto& part : ListTweenObjects) {
    // A hidden entry uses up no delay, so it leaves no gap in the sequence.
    if (!IsShown(part)) continue;
    const bool isLast = &part == &ListTweenObjects.back();
    TweenScaleObject(part, kPopInSeconds, delay);
    SoundSFX::PlayCapDelay(this, delay, isLast ? SFXIndex::PopupOpenEffectLow : SFXIndex::PopupOpenEffectHigh);
    delay += kPopInStagger;
  }
}

void Popup::TweenScaleObject(Object* part, double duration, double delay) {
  if (!IsShown(part)) return;
  // try_emplace keeps the scale from the first call. A replay that finds the part at zero or half
  // grown still ends at its full size.
  const Vec2 baseScale = dicTweeningBaseScale.try_emplace(part, part->LocalScale()).first->second;
  part->SetLocalScale(0);
  Tween::Scale(part, baseScale, duration)
      .SetEase(Ease::OutBack)
      .SetDelay(ShowOpenCloseTweenEffect ? delay + kZoomHeadStart : delay);
}

}  // namespace trellway
