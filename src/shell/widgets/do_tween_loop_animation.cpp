#include "shell/widgets/do_tween_loop_animation.h"

#include "engine/motion/animator.h"

namespace trellway {

void DoTweenLoopAnimation::Start() {
  if (auto* animator = Owner()->Get<Animator>()) StartRoutine(Repeat(animator));
}

Routine DoTweenLoopAnimation::Repeat(Ref<Animator> animator) {
  while (true) {
    co_await Seconds(delay);
    // An animator starts over when it is enabled.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
  }
}

}  // namespace trellway
