/*
 * Sorts particle systems into a layer on start and can destroy their object afterwards.
 */
#include "chips/particle_effect.h"

#include "engine/diagnostics/failure.h"
#include "engine/draw/particle_system.h"

namespace trellway {

void ParticleEffect::Start() {
  ParticleSystem* ps = Owner()->Get<ParticleSystem>();
  if (!ps) return ReportFailure(fmt::format("{} has a particle effect but no particle system", Owner()->Name()));
  ps->SetSorting(sortingLayer, sortingOrder);
  // A particle born at the very end of the emission still lives its full time: a duration of 2 and
  // a longest lifetime of 1.5 give 3.5 seconds.
  if (killAfterLifetime) StartRoutine(Kill(ps->settings.duration + ps->settings.lifetime.max));
}

Routine ParticleEffect::Kill(double seconds) {
  co_await Seconds(seconds);
  Destroy(Owner());
}

void ParticleEffectIncChildren::Start() {
  for (ParticleSystem* ps : Owner()->GetAllInChildren<ParticleSystem>()) ps->SetSorting(sortingLayer, sortingOrder);
}

}  // namespace trellway
