// A pulse that draws the eye: a few quick wobbles in scale, then a rest.
#pragma once

#include "engine/motion/tween.h"

namespace trellway {

class UITweenScale : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override { sequence.Kill(); }

  Ref<Object> rect;  // Its own object when not set.
  double duration = 0.05;
  double delay = 1;
  int internalLoopCount = 2;
  bool loop = false;
  Vec2 scaleOrigin{1, 1};
  Vec2 scaleDiff{0.1, 0.1};

 private:
  Tween sequence;
};

}  // namespace trellway
