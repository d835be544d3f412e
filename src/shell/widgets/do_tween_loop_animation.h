// Plays the animator on its object again from the beginning, at intervals.
#pragma once

#include "engine/scene/component.h"

namespace trellway {

class Animator;

class DoTweenLoopAnimation : public Component {
 public:
  explicit DoTweenLoopAnimation(double delay) : delay(delay) {}

  void Start() override;

  double delay;

 private:
  Routine Repeat(Ref<Animator> animator);
};

}  // namespace trellway
