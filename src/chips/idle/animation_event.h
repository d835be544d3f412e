// Two small components that pass an animation's timed events on.
#pragma once

#include <string_view>

#include "engine/motion/animator.h"

namespace trellway {

class AnimationEvent : public Component {
 public:
  void OnAnimate() const { onAnimateEvent(); }

  Owned<> onAnimateEvent;
};

class ChipAnimationEvent : public Component {
 public:
  void PlayAnimation(std::string_view name) {
    if (!aniComponent) aniComponent = Owner()->Get<Animator>();
    if (aniComponent) aniComponent->Play(name);
  }

 private:
  Ref<Animator> aniComponent;
};

}  // namespace trellway
