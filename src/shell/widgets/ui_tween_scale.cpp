/*
 * Builds a new sequence each time it is enabled: wobbles above, below and back to the original
 * scale, each followed by a short rest, then the longer delay.
 */
#include "shell/widgets/ui_tween_scale.h"

namespace trellway {
namespace {

constexpr double kRestBetweenWobbles = 2.5;  // Times the duration.

}  // namespace

void UITweenScale::OnEnable() {
  Object* target = rect ? rect.Get() : Owner();
  sequence = Tween::Sequence(Owner());
  for (int wobble = 0; wobble < internalLoopCount; ++wobble) {
    for (const Vec2& scale : {scaleOrigin + scaleDiff, scaleOrigin - scaleDiff, scaleOrigin}) {
      sequence.Append(Tween::Scale(target, scale, duration));
    }
    // With the defaults a wobble takes 0.15 seconds and its rest 0.125, so a round of two with the
    // delay lasts 1.55.
    sequence.AppendInterval(duration * kRestBetweenWobbles);
  }
  sequence.AppendInterval(delay);
  if (loop) sequence.SetLoops(Tween::kForever);
}

}  // namespace trellway
