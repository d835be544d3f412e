// The goal modes of a level; the numbers are stored in level records.
#pragma once

namespace trellway {

enum class GoalTarget {
  NotAssign = -1,
  Score,
  BringDown,
  Trellway,
  RescueVS,
  RescueMouse,
  RescueGingerMan,
  BonusRoulette,
  BonusScore,
  Jelly,
  Digging,
  CollectCracker,
  Max,
};

}  // namespace trellway
