// Crow: changes places with a candy beside it after every move. MagicalCrow: would rather steal a special.
#pragma once

#include <optional>

#include "level/kinds/side.h"
#include "obstacles/obstacle.h"

namespace trellway {

class Chip;
struct CrowBreed;

class Crow : public Obstacle {
 public:
  Crow();

  void BlockCrush(int fromCrushId, int subId) override;
  int PresentLevel() const override { return destroying ? 0 : 1; }

  // It chooses at once, so crows that start earlier have the first pick.
  void MoveCrow() { StartRoutine(DoMoveCrow()); }
  virtual Routine DoMoveCrow() { return Walk(); }
  Routine RemoveCrow();

  Side dir = Side::Null;  // Right or Left, from its first step sideways.

 protected:
  explicit Crow(const CrowBreed& breed);

  // Picks one of the uncovered chips beside it that pass the test, and turns to face it.
  Chip* ChooseChip(bool (*isWanted)(const Chip&));
  Vec2 Facing() const { return {dir == Side::Right ? -1 : 1, 1}; }
  Routine Walk();

  const CrowBreed& breed;

 private:
  void FlyAway();
};

class MagicalCrow : public Crow {
 public:
  MagicalCrow();

  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty* prop) override;
  Routine DoMoveCrow() override;
  // Walks first and attacks afterwards; play does not use it.
  Routine DoMoveNormal();

 private:
  Routine Attack(Ref<Chip> prey);
};

}  // namespace trellway
