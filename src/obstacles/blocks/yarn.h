// Yarn: a cloth button, or a cell of the thread between two. A button's last hit unravels its threads.
#pragma once

#include <map>
#include <vector>

#include "level/kinds/side.h"
#include "level/level_limits.h"
#include "obstacles/obstacle.h"

namespace trellway {

enum class SpawnStringEffectType;

class Yarn : public Obstacle {
 public:
  static constexpr int kButtonLevels = LevelLimits::MaxClothButtonLevel;

  Yarn() : Obstacle({}) {}

  bool EnableBoosterHammer() const override { return IsButton(); }
  bool CanBeCrushedByNearSlot() const override { return IsButton(); }
  // Every hit counts, also within one event.
  void BlockCrush(int fromCrushId, int subId) override;
  int PresentLevel() const override { return clothButtonLevel; }

  void CreateClothButton(int level);
  // Half a cell of thread, from the centre to that side.
  void CreateYarn(Side side);
  void SetSideYarn(Side side, Yarn* yarn) { dicYarn.try_emplace(side, yarn); }

  void CrushClothButtonAllLevel() { StartRoutine(FallOff()); }
  void RemoveYarnPath(Side side) { StartRoutine(Unravel({side})); }
  void DestroyBlock();

  int clothButtonLevel = 0;  // 0 for a thread cell.

 private:
  bool IsButton() const { return clothButtonLevel > 0; }
  Yarn* Neighbour(Side side) const;
  void RemoveButton(SpawnStringEffectType effect, double seconds);
  void CutThread(Side side);
  // The unravelling, going towards that side, has got here.
  void Reach(Side side);
  Routine ShowLevelLater(int level);
  Routine ComeUndone();
  Routine Unravel(std::vector<Side> sides);
  Routine FallOff();

  Ref<Object> clothButton;
  std::map<Side, Ref<Yarn>> dicYarn;
  std::map<Side, Ref<Object>> dicYarnImg;
};

}  // namespace trellway
