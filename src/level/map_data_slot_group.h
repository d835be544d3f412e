// The groups of cells that move or rotate between turns.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace trellway {

class Object;

// A rectangle of cells that reaches right and down from its top left cell.
struct SlotArea {
  bool Contains(int x, int y) const { return x >= left && x < left + width && y <= top && y > top - height; }

  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

class MapDataSlotGroup {
 public:
  virtual ~MapDataSlotGroup() = default;

  // The cells that the group covers now.
  virtual SlotArea CurrentArea() const = 0;

  virtual void InitForGamePlay();
  void TurnStartGamePlay() { isTrigger = false; }
  virtual void MoveEndGamePlay() {}
  bool IsTriggerOnGamePlay() const { return isTrigger; }
  void CheckTriggerCrushSlot(int slotX, int slotY);

  // Returns the outline effects to their pool.
  void ClearEffects();

  bool isTrigger = false;  // A crush landed inside the group during this turn.
  std::vector<Ref<Object>> listEffects;
};

// A rectangle that moves back and forth between two places, each given by its top left cell.
class MapDataMovingSlot : public MapDataSlotGroup {
 public:
  MapDataMovingSlot(int sx, int sy, int tx, int ty, int w, int h)
      : startX(sx), startY(sy), targetX(tx), targetY(ty), width(w), height(h) {}

  SlotArea StartArea() const { return {startX, startY, width, height}; }
  SlotArea TargetArea() const { return {targetX, targetY, width, height}; }
  SlotArea CurrentArea() const override { return isMoveReverse ? TargetArea() : StartArea(); }

  void InitForGamePlay() override;
  void MoveEndGamePlay() override { isMoveReverse = !isMoveReverse; }
  std::string GetJsonFormat() const;

  int startX;
  int startY;
  int targetX;
  int targetY;
  int width;
  int height;
  bool isMoveReverse = false;  // The group is at its target, and its next move goes back.
};

// A square that turns about its middle.
class MapDataRotationSlot : public MapDataSlotGroup {
 public:
  MapDataRotationSlot(bool onGrid, int x, int y, int w, bool clockwise)
      : centerX(x), centerY(y), isClockwork(clockwise), isGrid(onGrid), size(w) {}

  SlotArea CurrentArea() const override;
  std::string GetJsonFormat() const;

  int centerX;  // With an even size, the cell up and to the right of the middle.
  int centerY;
  bool isClockwork;
  bool isGrid;  // The middle falls on a corner between cells.
  int size;
};

}  // namespace trellway
