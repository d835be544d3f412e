/*
 * Counts time while enabled, waits out the delay, then samples the fraction played until it
 * reaches 1 and disables itself.
 */
#include "shell/widgets/ui_tweener.h"

#include "engine/time.h"

namespace trellway {

void UITweener::Update() {
  elapsed += Time::DeltaTime();
  const double played = elapsed - delay;
  if (played < 0) return;
  if (played < duration - kTimeTolerance) {
    Sample(played / duration);
    return;
  }
  Sample(1);
  // Lets the next enabling play from the start, delay included.
  elapsed = 0;
  SetEnabled(false);
}

void UITweener::ResetToBeginning() {
  elapsed = 0;
  Sample(0);
}

}  // namespace trellway
