/*
 * Plays the stun, recovery and crush of a block as effects attached to it, for subclasses to await
 * in their own routines. ShowInstead leaves the body hidden, so its caller decides when it
 * returns.
 */
#include "obstacles/actors/stunnable.h"

#include "chips/pools/spawn_string_effect.h"
#include "data/booster_type.h"

namespace trellway {
namespace {
constexpr Vec3 effectPosOffset{0, 0, -1};
}  // namespace

void Stunnable::CrushByBooster(BoosterType type) {
  if (type == BoosterType::Hammer && !isCrushed) StartRoutine(CrushByMagicHammer());
}

Object* Stunnable::Attach(SpawnStringEffectType effect) const {
  return SpawnStringEffect::SpawnUnder(effect, Owner(), effectPosOffset);
}

Routine Stunnable::ShowInstead(Clip clip) {
  ShowBody(false);
  const Ref<Object> effect = Attach(clip.effect);
  co_await Seconds(clip.seconds);
  if (effect.SameLife()) ReturnToPool(effect);
}

Routine Stunnable::ShowStun() {
  co_await ShowInstead(looks.stunStart);
  // The hammer may strike during the clip, and then no stun loop may cover the crush.
  if (!isCrushed && !LooksStunned()) objCrushedEffect = Attach(looks.stunLoop);
}

Routine Stunnable::ShowRecovery() {
  if (!LooksStunned()) co_return;
  ReturnToPool(objCrushedEffect);
  co_await ShowInstead(looks.stunEnd);
  ShowBody(true);
}

Routine Stunnable::ShowCrush() {
  co_await ShowInstead(looks.crushStart);
  Attach(looks.crushLoop);
}

}  // namespace trellway
