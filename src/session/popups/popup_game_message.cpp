/*
 * Runs the message as two chained coroutines: ShowTween slides it in, waits and hands over to
 * HideTween, which slides it out and then closes the popup. An early close takes the same
 * slide-out, and stopShowDelay keeps ShowTween from starting a second one when its own wait ends.
 */
#include "session/popups/popup_game_message.h"

#include "engine/time.h"
#include "services/global_setting.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/scenes/ui_scene_loading.h"
#include "shell/sound_sfx.h"

namespace trellway {
namespace {

constexpr double kHiddenDepth = 300;
constexpr double kHideSoundShare = 0.25;  // Of the slide-out, which starts slowly.

}  // namespace

void PopupGameMessage::Start() {
  Popup::Start();
  Time::SetTargetFrameRate(GlobalSetting::FPS);
  fromY = HideBelowScreen(kHiddenDepth);
  StartRoutine(ShowTween());
}

Routine PopupGameMessage::ShowTween() {
  if (m_PopupType == PopupType::PopupGameMessageStart) co_await Seconds(UISceneLoading::FadeOutDefaultTimes);
  SlideInTo(0);
  SoundSFX::Play(SFXIndex::SlidePopupShow);
  co_await Seconds(tweenValueInTime);

  isShowing = true;
  co_await Seconds(tweenValueShowingTime);
  isShowing = false;
  if (!stopShowDelay) StartRoutine(HideTween());
}

Routine PopupGameMessage::HideTween() {
  Tween::LocalMoveY(ObjectMainView, fromY, tweenValueOutTime).SetEase(Ease::InCubic);
  // The sound comes a quarter of the way into the slide, at 0.35 s of the default 1.4 s. The
  // second wait covers the other 1.05 s, so the popup closes as the slide ends.
  co_await Seconds(tweenValueOutTime * kHideSoundShare);
  SoundSFX::Play(SFXIndex::SlidePopupHide);
  co_await Seconds(tweenValueOutTime * (1 - kHideSoundShare));

  tweenIsOver = true;
  if (SceneControlManager::Instance()->CurrentSceneType != SceneType::Game) eventClose = nullptr;
  OnEventClose();
}

void PopupGameMessage::OnEventClose() {
  if (isShowing && !stopShowDelay) {
    stopShowDelay = true;
    StartRoutine(HideTween());
    return;
  }
  if (tweenIsOver) Popup::OnEventClose();
  Time::SetTargetFrameRate(GlobalSetting::LOW_FPS);
}

}  // namespace trellway
