/*
 * Gives an object an animator with a single state that moves its scale or its height. The two
 * endless motions share Swing, while the one that plays on showing has its own curve and no loop.
 */
#include "templates/kit/motion.h"

#include "engine/motion/animator.h"

namespace trellway::kit {
namespace {

// Starts and ends at rest, so the loop has no visible jump.
void Swing(Object* object, Animated property, double rest, double peak, double seconds) {
  object->Add<Animator>()
      ->AddState("Swing")
      .Track(object, property, {{0, rest}, {seconds / 2, peak}, {seconds, rest}})
      .Loop()
      .Idle();
}

}  // namespace

void Breathe(Object* object, double peakScale, double seconds) {
  Swing(object, Animated::Scale, 1, peakScale, seconds);
}

void Bob(Object* object, double height, double seconds) {
  // The resting height is read now, so place the object before calling this.
  const double y = object->LocalPosition().y;
  Swing(object, Animated::Y, y, y + height, seconds);
}

void PopInWhenShown(Object* object) {
  // From nothing to 1.7 times its size in 0.18 seconds, then back to 1 by 0.45.
  object->Add<Animator>()->AddState("Show").Track(object, Animated::Scale,
                                                  {{0, 0}, {0.18, 1.7, Ease::OutQuad}, {0.45, 1, Ease::OutBack}});
}

}  // namespace trellway::kit
