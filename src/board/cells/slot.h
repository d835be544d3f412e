// Slot: one cell of the board, with its links to its neighbours, its chip, its block and its tile layers.
#pragma once

#include "board/board_geometry.h"
#include "board/cells/slot_for_chip.h"
#include "engine/per_run.h"
#include "engine/scene/component.h"

namespace trellway {

class BlockInterface;
class RockCandy;
class SlotGravity;
class SpriteRenderer;

class Slot : public Component {
 public:
  // Whether the opening jelly has landed; input waits for it.
  static inline PerRun<bool> isFirstJellyComplete{true};

  void Awake() override;
  // Once, when all cells of the board exist.
  void Initialize();
  void SetSlotBackground(int index);

  BoardPosition Cell() const { return {x, y}; }
  // The centre, in the world.
  Vec3 Position() const;

  // ---- What stands here. Null empties the cell; both keep the sub-board's grids in step.

  void SetChip(Chip* chip);
  Chip* GetChip() const { return slotForChip->GetChip(); }
  // The chip, when it lies on the centre and is free to move on.
  Chip* GetRestingChip() const;
  void SetBlock(BlockInterface* newBlock);
  BlockInterface* GetBlock() const { return block; }

  // ---- Neighbours. Each is null where there is no cell or the link is cut.

  Slot* operator[](Side side) const { return nearSlot[side]; }
  Slot* GetNearSlotDropDown() const { return nearSlot[SidesOf(dropDirection).down]; }
  Slot* GetNearSlotDropUp() const { return nearSlot[GetSideSlotHead()]; }
  Slot* GetNearSlotDropDownLeft() const { return nearSlot[SidesOf(dropDirection).downLeft]; }
  Slot* GetNearSlotDropDownRight() const { return nearSlot[SidesOf(dropDirection).downRight]; }
  Side GetSideSlotHead() const { return SidesOf(dropDirection).up; }
  // The first neighbour whose chips fall into this cell.
  Slot* GetNearSlotDropHead() const;

  void LinkNeighbours();
  // Cuts the link both ways.
  void SetWall(Side side);
  void SetDropWall(Side side) { dropWallMask[side] = true; }

  // ---- Gravity

  DropDirection DropDir() const { return dropDirection; }
  void SetDropDirection(DropDirection direction) { dropDirection = direction; }
  // Whether the chip here is kept from sliding out diagonally.
  bool DropLock() const { return dropLock; }
  void SetDropLock(bool isLocked) { dropLock = isLocked; }

  // A paused cell receives no chip. With no time, the pause lasts until ResumeGravity.
  void PauseGravity(double time = 0);
  void ResumeGravity();
  // Whether chips may slide into this cell.
  bool GetShadow() const;
  // Whether a chip is on its way here from upstream.
  bool GetChipShadow() const;

  // ---- Rock candy

  void GenerateRockCandy(int level);
  void RockCandyCrush();
  void RockCandyRemove();
  void RockCandyFill() {}
  bool IsExistRockCandy() const;

  // ---- Jelly

  void GenerateJellyLayer();
  void PaintJelly(bool decreaseCollect);
  // Flies the opening jelly in from the goal panel; false when the cell takes none.
  bool PaintJellyFirst();

  // ---- Milk

  void FillMilkTile();
  // Lets the flood in from the gate or from full neighbours.
  void FillMilk();
  // The fill has made its first step. Counted from its start, since the flood may look before the fill's routine
  // has had its turn in the frame.
  bool IsEnableContinuousDiagonalFill() const;
  // Whether milk may cross to that side: always straight, and diagonally once a cell beside the corner is filling.
  bool LetsMilkPass(Side side) const;

  int x = 0;
  int y = 0;

  bool gravity = true;  // Chips may fall in; a block that holds the cell still turns it off.
  bool canBeCrush = true;
  bool canBeControl = true;
  bool isPausingGravity = false;
  bool generator = false;
  bool teleportTarget = false;
  bool isRailRoad = false;
  bool isSafeObs = false;
  bool bringDownEndSlot = false;

  bool IsPaintedJelly = false;
  bool isFillSweet = false;    // Milk has begun to flow in.
  bool IsFilledSweet = false;  // The cell is full of it.

  Ref<SlotForChip> slotForChip;
  Ref<SlotGravity> slotGravity;
  Ref<BlockInterface> block;
  Ref<RockCandy> rockCandy;
  Ref<Slot> railNextSlot;
  SideMap<Ref<Slot>> nearSlot;
  SideMap<bool> wallMask;
  SideMap<bool> dropWallMask;

  Ref<SpriteRenderer> SlotSpriteRenderer;
  Ref<SpriteRenderer> JellyLayer;
  Ref<SpriteRenderer> MilkLayer;

 private:
  SpriteRenderer* AddLayer(const char* templateName);
  bool TakeJelly();
  Routine FlyFirstJelly();
  void ShowMilk(bool isShown);
  void SplashMilk();
  Routine FillWithMilk();
  Routine MarkFillStarted();

  DropDirection dropDirection = DropDirection::Down;
  bool dropLock = false;
  bool initialized = false;
  RoutineHandle pauseTimer;
  RoutineHandle milkFill;
  SideMap<bool> fillingSide;
  int fillMilkFrameCount = 0;
  double milkFillStart = 0;
};

}  // namespace trellway
