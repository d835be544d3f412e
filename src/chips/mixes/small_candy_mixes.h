// The mixes of a candy chip with another special, which it carries along and sets off where it stops.
#pragma once

#include "chips/mixes/small_candy_mix_effect.h"
#include "engine/scene/template.h"

namespace trellway {

enum class SpawnStringEffectType;

class SmallCandyAfterMixEffect : public SmallCandyMixEffect {
 protected:
  // Shows the two fusing for a while, and then rolls. Both take the red kind of a family.
  void Fuse(SpawnStringEffectType makeRed, double seconds, Side sideDirection);
  void AttachLineEffect(SpawnStringEffectType lineRed);
  void PaintCarriedBomb(Object* effect) const;
  // A chip of that kind, which acts from the cell where the candy stopped without taking it.
  Chip* GetAfterChipEffect(SpawnStringBlockType kind) const;
  // Sets off what the candy carried. The roll's cells stay paused until this returns.
  virtual Routine SetOffCargo() = 0;

 private:
  void RemoveEffect() override { StartRoutine(AfterEffect()); }
  void EndRolling() override {}
  Routine AfterEffect();
};

class SmallCandyHVBombMixEffect : public SmallCandyAfterMixEffect {
 public:
  void CreateMix(Side sideDirection) override;

 private:
  void AfterRollingObjectCreate() override;
  Routine SetOffCargo() override;
};

class SmallCandySimpleBombMixEffect : public SmallCandyAfterMixEffect {
 public:
  void CreateMix(Side sideDirection) override;

 private:
  void AfterRollingObjectCreate() override;
  Routine SetOffCargo() override;
};

class SmallCandyRainbowBombMixEffect : public SmallCandyAfterMixEffect {
 public:
  void OnDisable() override;

  Template PrefabRollingEffect;

 private:
  void AfterRollingObjectCreate() override;
  Routine SetOffCargo() override;

  Ref<Object> objRollingEffect;
};

}  // namespace trellway
