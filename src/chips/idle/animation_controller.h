// AnimationController: decides which idle animations loop by themselves, and wakes the level's goal pieces in turns.
#pragma once

#include <deque>
#include <vector>

#include "chips/idle/animation_object.h"
#include "engine/singleton.h"

namespace trellway {

// It belongs to the game scene, so each level starts with empty queues.
class AnimationController : public MonoSingleton<AnimationController> {
 public:
  using IdleAnimationType = trellway::IdleAnimationType;
  enum class QueueType { Loop, Goal };

  static constexpr const char* IdleAnimationName = "SetIdle";
  static constexpr const char* IdleStopAnimationName = "StopIdle";
  static constexpr const char* NoAnimationName = "NoMotion";
  static constexpr double AnimationTerm = 0.1;
  static constexpr double waitingNextAnimationTime = 3;

  void Awake() override;

  void RegistAnimation(IdleAnimationType aniType, QueueType queuetype, int count, double pauseTIme, int numOfAniObj);
  bool IsRegistedLoopAnimation(IdleAnimationType type) const;
  // Queues the goal kinds that the HUD shows.
  void RegistGoalAnimation();
  // Starts the endless goal cycle.
  void ProcessAnimation();

 private:
  struct Entry {
    IdleAnimationType type = IdleAnimationType::None;
    AnimationProperty prop;
  };

  Routine ProcessAnimationByQueueOrder(QueueType queuetype);
  std::deque<Entry>& GetQueueByOrder(QueueType queuetype);
  static void PlayAnimation(Entry& entry);

  std::deque<Entry> animationQueueGoal;
  std::deque<Entry> animationQueueLoop;
  std::vector<IdleAnimationType> listLoopAnimation;
};

}  // namespace trellway
