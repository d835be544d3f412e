// TargetedBooster: a booster that a press arms, and that acts on the next cell the player taps.
#pragma once

#include <string>

#include "engine/scene/template.h"
#include "session/boosters/booster.h"
#include "shell/sfx_index.h"

namespace trellway {

class Chip;
class Slot;

class TargetedBooster : public Booster {
 public:
  // A second press disarms it.
  void UseBooster(bool isTutorial) override;

 protected:
  TargetedBooster(BoosterType kind, std::string guideKey, SFXIndex pressSound)
      : Booster(kind), guideKey(std::move(guideKey)), pressSound(pressSound) {}

  // From arming to the end of the effect.
  virtual Routine Select();
  // Any cell, unless its block keeps the candy pack and the line bombs off. The hammer asks its own question.
  virtual bool CheckCanCrush(const Slot* slot) const;
  // Runs while play is held. The cell dies if the player quits meanwhile.
  virtual Routine Strike(Ref<Slot> slot) = 0;

  // Plays a template once, at a point of the board.
  static Object* ShowOnBoard(const Template& animation, const Vec2& position);
  // Makes room in the cell by hitting its block or crushing its chip. Returns the chip that must get the cell back.
  static Chip* ClearCell(Slot* slot);
  static void Occupy(Slot* slot, Chip* chip);

 private:
  static Slot* TappedCell();
  Routine UseOn(Ref<Slot> slot);

  std::string guideKey;
  SFXIndex pressSound;
  RoutineHandle selection;
};

}  // namespace trellway
