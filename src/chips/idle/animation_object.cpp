/*
 * Holds idle objects still until the schedule wakes them, and spaces out their plays.
 */
#include "chips/idle/animation_object.h"

#include "chips/idle/animation_controller.h"
#include "engine/draw/particle_system.h"
#include "engine/motion/animator.h"

namespace trellway {

void AnimationObject::Start() {
  animator = Owner()->Get<Animator>();
  if (!IsStilled()) return;
  if (animator && animator->HasState(AnimationController::NoAnimationName)) {
    animator->Play(AnimationController::NoAnimationName);
  }
  StillParticles(Owner());
}

bool AnimationObject::IsStilled() const {
  return aniType != IdleAnimationType::None && !AnimationController::Instance()->IsRegistedLoopAnimation(aniType);
}

void AnimationObject::StillParticles(const Object* root) {
  for (ParticleSystem* particles : root->GetAllInChildren<ParticleSystem>()) {
    particles->settings.playOnAwake = false;
    particles->settings.loop = false;
    particles->Stop();
  }
}

Routine AnimationObject::PlayStaggered(Ref<AnimationProperty> prop, std::function<void()> play) {
  // The entry dies with the scheduler, and an empty prop then ends the plays.
  for (int played = 0; prop && played < prop->numOfAni; ++played) {
    // The counter is shared by the objects of the entry: five with two plays each first wait 0.1
    // to 0.5 seconds, and the first to play then waits 0.6 more.
    co_await Seconds(AnimationController::AnimationTerm * ++prop->aniCount);
    play();
  }
}

}  // namespace trellway
