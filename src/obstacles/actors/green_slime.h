// GreenSlimeParent: covers one more candy with a GreenSlimeChild after every move in which it lost none.
#pragma once

#include <vector>

#include "obstacles/actors/stunnable.h"

namespace trellway {

class GreenSlimeChild;

class GreenSlimeParent : public Stunnable {
 public:
  static constexpr const char* IdleAnimationName = "Obstacle_Slime_body_idle";

  GreenSlimeParent();

  void Initialize() override;
  // Stuns it for a turn.
  void BlockCrush(int fromCrushId, int subId) override;

  void Breeding() { StartRoutine(DoBreeding()); }
  Routine DoBreeding();

  bool CanBreeding = true;
  std::vector<Ref<GreenSlimeChild>> listSimeChild;

 private:
  // A candy that touches several slime cells is listed once for each, and so is the likelier choice.
  void FindAvailableSlot(const Slot* cell);
  Routine ShowParentBreedingEffect();
  Routine CreepTo(Ref<Slot> target);
  void MakeChild(Slot* target);
  Routine StunnedByCrush();
  Routine CrushByMagicHammer() override;

  bool isEffecting = false;
  std::vector<Ref<Slot>> availableSlot;
  std::vector<Ref<Slot>> searchedSlot;
};

class GreenSlimeChild : public ChipCover {
 public:
  GreenSlimeChild() : ChipCover({.hammer = true, .candyPack = true, .nearSlot = true}) {}

  using ChipCover::Initialize;
  void Initialize(GreenSlimeParent* parent);
  void BlockCrush(int fromCrushId, int subId) override;

  Ref<GreenSlimeParent> parentSlime;

 private:
  Routine delayCrush();
};

}  // namespace trellway
