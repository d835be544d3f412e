// The swell with which the HUD points at a number or an icon that has changed.
#pragma once

#include "engine/motion/tween.h"

namespace trellway {

inline void Pulse(Object* object, double shrinkSeconds = 0.2) {
  constexpr double kPeakScale = 2;
  constexpr double kGrowSeconds = 0.2;
  Tween::KillAll(object);
  Tween::Sequence(object)
      .Append(Tween::Scale(object, kPeakScale, kGrowSeconds))
      .Append(Tween::Scale(object, 1, shrinkSeconds));
}

}  // namespace trellway
