// Obstacle: what the kinds of block share: what reaches them, one hit per event, and their picture.
#pragma once

#include "board/cells/block_interface.h"

namespace trellway {

class SlotGravity;

// What can hit a kind of block, besides a blast that passes over its cell.
struct HitBy {
  bool hammer = false;
  bool candyPack = false;  // Also the row and column boosters.
  bool nearSlot = false;   // A match beside it.
};

class Obstacle : public BlockInterface {
 public:
  bool EnableBoosterHammer() const override { return hitBy.hammer; }
  bool EnableBoosterCandyCrane() const override { return false; }
  bool EnableBoosterCandyPack() const override { return hitBy.candyPack; }
  bool CanBeCrushedByNearSlot() const override { return hitBy.nearSlot; }

  // Stops chips from falling into the cell. Nothing of the event under way can hurt the block.
  void Initialize() override;
  // Unless its kind says otherwise, a block ignores hits.
  void BlockCrush(int /*fromCrushId*/, int /*subId*/) override {}
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty* prop) override;

  // Hidden while an effect stands in for the block.
  void ShowBody(bool isShown) const { ObjHide->SetActive(isShown); }

  Ref<Object> ObjHide;  // The body; set by the template.
  int eventCountBorn = 0;

 protected:
  explicit Obstacle(HitBy hitBy) : hitBy(hitBy) {}

  // True for the first hit of an event, unless the block is on its way out.
  bool TakeHit();
  // The hammer's crush must not stun a block that the hammer is about to finish.
  static bool IsHammerAtWork();
  Vec3 Position() const { return Owner()->Position(); }
  void SetTrigger(std::string_view trigger) const;
  void PlayCrushEffect(double seconds) const;
  // Frees the cell and destroys the block.
  void Vanish();
  // Throws a pooled drop from the block's top in a high arc, and gives it back once its trail has faded.
  Routine Lob(Ref<Object> drop, Vec3 target) const;

 private:
  HitBy hitBy;
};

// A block that lies over a candy and keeps it from falling.
class ChipCover : public Obstacle {
 public:
  void Initialize() override;
  int PresentLevel() const override { return destroying ? 0 : 1; }
  void OnDestroy() override { LetGo(); }

  // The hold belongs to the cell, so a cover that changes cells lets go first.
  void Hold();
  void LetGo();

 protected:
  using Obstacle::Obstacle;

  // Sets the candy free, and with it a gingerbread man below.
  void Uncover();

 private:
  Ref<SlotGravity> gravity;
};

}  // namespace trellway
