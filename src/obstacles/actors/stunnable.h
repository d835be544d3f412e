// Stunnable: an attacker that never leaves its cell. A blast stuns it, and only the hammer stops it for good.
#pragma once

#include "obstacles/obstacle.h"

namespace trellway {

enum class BoosterType;
enum class SpawnStringEffectType;

class Stunnable : public Obstacle {
 public:
  struct Clip {
    SpawnStringEffectType effect;
    double seconds;
  };
  // The effects that stand in for the block.
  struct Looks {
    Clip stunStart;
    SpawnStringEffectType stunLoop;
    Clip stunEnd;
    Clip crushStart;
    SpawnStringEffectType crushLoop;
  };

  bool EnableBoosterHammer() const override { return !isCrushed; }
  // Only the hammer does anything.
  void CrushByBooster(BoosterType type);

  bool isCrushed = false;

 protected:
  explicit Stunnable(const Looks& looks) : Obstacle({}), looks(looks) {}

  virtual Routine CrushByMagicHammer() = 0;

  bool LooksStunned() const { return objCrushedEffect.SameLife(); }
  // Hides the body and plays the clip in its place, on the block so that it moves with it.
  Routine ShowInstead(Clip clip);
  Routine ShowStun();
  // Nothing, unless it looks stunned.
  Routine ShowRecovery();
  Routine ShowCrush();
  Object* Attach(SpawnStringEffectType effect) const;

 private:
  Looks looks;
  Ref<Object> objCrushedEffect;  // The stun loop, while it is shown.
};

}  // namespace trellway
