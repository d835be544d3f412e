// Two small components that pass an animation's timed events on.
#pragma once

#include <string_view>

#include "engine/event.h"
#include "engine/motion/animator.h"

namespace trellway {

class AnimationEvent : public Component {
 public:
  // Nothing while unset.
  void OnAnimate() const { onAnimateEvent(); }

  Owned<> onAnimateEvent;
};

class ChipAnimationEvent : public Component {
 public:
  static constexpr double kCrossFadeSeconds = 0.2;

  // Eases into that state of the chip's animator, from whatever pose the chip shows.
  void PlayAnimation(std::string_view name) {
    if (!aniComponent) aniComponent = Owner()->Get<Animator>();
    if (aniComponent) aniComponent->CrossFade(name, kCrossFadeSeconds);
  }

 private:
  Ref<Animator> aniComponent;
};

}  // namespace trellway
