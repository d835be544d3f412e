/*
 * Adds to the idle base what two decorations need: milk stills a further set of particles, and the
 * gingerbread men play when the schedule calls them.
 */
#include "chips/idle/animation_decorations.h"

#include "chips/idle/animation_controller.h"
#include "engine/motion/animator.h"

namespace trellway {

void AnimationMilk::Start() {
  AnimationObject::Start();
  if (milk && IsStilled()) StillParticles(milk);
}

void AnimationGingermanUnderTile::PlayIdleAnimation(IdleAnimationType /*type*/, AnimationProperty* prop) {
  if (!animator) return;
  if (prop->numOfAniObj == AnimationProperty::kAllObjects) {
    PlayOnce();
  } else {
    StartRoutine(PlayStaggered(prop, [this] { PlayOnce(); }));
  }
}

void AnimationGingermanUnderTile::PlayOnce() {
  // Tested at every play, since the figure's state may change during the stagger.
  if (!animator->IsIn("Rotation_90")) animator->SetTrigger(AnimationController::IdleAnimationName);
}

}  // namespace trellway
