// PastryBag: every few turns it shoots chocolate at a candy, which is then in a jail.
#pragma once

#include "obstacles/actors/stunnable.h"

namespace trellway {

class PastryBag : public Stunnable {
 public:
  PastryBag();

  void Initialize() override;
  // Stuns it, so that its next turn does not count.
  void BlockCrush(int fromCrushId, int subId) override;
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty* prop) override;

  // Its turn.
  Routine ShotChocolate();

  int makeTurnCount = 1;       // The turns that it rests between two shots.
  int makeChocolateCount = 1;  // From the level; a shot makes one jail whatever this says.
  int currentTurnCount = 0;
  bool isStunned = false;
  Vec3 PosOffset{1.7, 10, 0};

 private:
  Routine DoShotChocolate();
  Routine ThrowChocolateDrop(Vec3 target) const;
  Routine CrushByMagicHammer() override;

  bool isShooting = false;
};

}  // namespace trellway
