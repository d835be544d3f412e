/*
 * Runs one fade at a time: BeginFade stores the direction, group, duration and callback, and
 * Update moves the alpha along until the time is up.
 */
#include "shell/fading_panel.h"

#include <utility>

#include "engine/time.h"

namespace trellway {

void FadingPanel::BeginFade(FadeState direction, CanvasGroup* faded, double seconds, Owned<> onEnd) {
  CurFadeState = direction;
  panel = faded;
  fadeTime = seconds;
  fadeDeltaTime = 0;
  onComplete = std::move(onEnd);
  // The starting alpha is in place before the object is activated, so the last fade's value does
  // not show.
  ShowProgress(0);
  Owner()->SetActive(true);
}

void FadingPanel::Update() {
  if (CurFadeState == FadeState::None) return;
  fadeDeltaTime += Time::DeltaTime();
  // A duration of zero fails this test at once, so nothing is divided by it.
  if (fadeDeltaTime < fadeTime - kTimeTolerance) {
    ShowProgress(fadeDeltaTime / fadeTime);
    return;
  }
  ShowProgress(1);
  if (CurFadeState == FadeState::FadeOut) Owner()->SetActive(false);
  CurFadeState = FadeState::None;
  onComplete();
}

void FadingPanel::ShowProgress(double progress) {
  if (panel) panel->alpha = CurFadeState == FadeState::FadeIn ? progress : 1 - progress;
}

}  // namespace trellway
