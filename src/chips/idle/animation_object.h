// AnimationObject: the base of all that animates while the player thinks: chips, blocks and board decorations.
#pragma once

#include "engine/scene/object.h"

namespace trellway {

class Animator;

// clang-format off
enum class IdleAnimationType {
  None, Pause, Crow, MagicalCrow, ChocolateJail, PastryBag, RescueFriend, Chameleon, ColorHVBomb, SimpleBomb, Rainbow,
  SmallCandy, GingermanUnderTile, MIlk, TrellwayExit, BringdownEntryExit, RailPortal, BoardLine, Hint,
};
// clang-format on

// One entry of the idle schedule. It is shared by the objects that play it, and dies with the scheduler.
struct AnimationProperty : Entity {
  static constexpr int kAllObjects = -1;

  int aniCount = 0;  // Staggered plays begun in this turn.
  bool isLoop = false;
  int numOfAni = 1;  // Plays for each chosen object.
  int numOfAniObj = kAllObjects;
  double time = 0;  // How long the scheduler waits after starting the entry.
};

class AnimationObject : public Component {
 public:
  // Stills the object, unless it has no idle kind or one that loops by itself.
  void Start() override;
  virtual void PlayIdleAnimation(IdleAnimationType /*type*/, AnimationProperty* /*prop*/) {}

  Ref<Animator> animator;
  IdleAnimationType aniType = IdleAnimationType::None;

 protected:
  bool IsStilled() const;
  static void StillParticles(const Object* root);
  // Calls `play` as often as the entry asks, each time a little later than the objects chosen before this one.
  Routine PlayStaggered(Ref<AnimationProperty> prop, std::function<void()> play);
};

}  // namespace trellway
