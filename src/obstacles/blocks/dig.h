// Dig: ground of up to three levels that may hide a goal item, a bomb or extra moves. DigBlank: solid rock.
#pragma once

#include "obstacles/obstacle.h"

namespace trellway {

enum class CollectBlockType;
enum class SpawnStringGamePlayingType;

class Dig : public Obstacle {
 public:
  Dig() : Obstacle({.hammer = true, .nearSlot = true}) {}

  void BlockCrush(int fromCrushId, int subId) override;
  int PresentLevel() const override { return level; }

  int level = 1;

 private:
  void PlayCrushSound() const;
  void ShowLevelDown() const;
  // Whether the ground is of the family with that weakest kind.
  bool Hides(IBlockType family) const;
  Routine Break();
  Routine Unearth(SpawnStringGamePlayingType kind, CollectBlockType goal);
  void BurstArea() const;
  void BurstColumn() const;
  void SlotClushDig(int x, int y, int fromCrushId, bool doPaintJelly) const;
};

class DigBlank : public Obstacle {
 public:
  DigBlank() : Obstacle({.nearSlot = true}) {}
};

}  // namespace trellway
