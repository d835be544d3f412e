// The board decorations that take part in the idle schedule.
#pragma once

#include "chips/idle/animation_object.h"

namespace trellway {

// Ties a decoration class to one idle kind.
template <IdleAnimationType kType>
class AnimationDecoration : public AnimationObject {
 public:
  // Set in the constructor because AnimationObject::Start reads it to decide whether to still the
  // object.
  AnimationDecoration() { aniType = kType; }
};

class AnimationBoardLine : public AnimationDecoration<IdleAnimationType::BoardLine> {};
// Entry and exit share one kind, which is not among the loops that AnimationController::Awake
// registers, so Start stills both.
class AnimationBringdownEntry : public AnimationDecoration<IdleAnimationType::BringdownEntryExit> {};
class AnimationBringdownExit : public AnimationDecoration<IdleAnimationType::BringdownEntryExit> {};
class AnimationRailPortal : public AnimationDecoration<IdleAnimationType::RailPortal> {};
class AnimationTrellwayExit : public AnimationDecoration<IdleAnimationType::TrellwayExit> {};

class AnimationMilk : public AnimationDecoration<IdleAnimationType::MIlk> {
 public:
  void Start() override;

  // May be null; Start then stills only the particles under the owner.
  Ref<Object> milk;
};

class AnimationGingermanUnderTile : public AnimationDecoration<IdleAnimationType::GingermanUnderTile> {
 public:
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty* prop) override;

 private:
  void PlayOnce();
};

}  // namespace trellway
