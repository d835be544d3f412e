// AnimationAssistant: moves chips for a swap, a refusal and a teleport, and decides whether a swap stands.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "level/kinds/side.h"
#include "session/busy_hold.h"

namespace trellway {

class Chip;
class Slot;

class AnimationAssistant : public Component {
 public:
  static inline Ref<AnimationAssistant> main;

  // Swaps the chip that the player moved, `a`, with its neighbour on that side, if the swap is allowed.
  void SwapTwoItem(Chip* a, Chip* b, Side side);
  // Exchanges the two chips' cells and leaves it to the caller to move them on screen.
  void SwapTwoItemNow(Chip* a, Chip* b);
  void ShakeChip(Chip* chip);
  void TeleportChip(Chip* chip, Slot* target);
  bool Swaping() const { return swapping.IsHeld(); }

  void Awake() override { main = this; }
  // A swap that is stopped halfway is over.
  void OnDisable() override { swapping.Release(); }

  bool forceSwap = false;  // A swap stands even without a match.

 private:
  Routine SwapRoutine(Ref<Chip> a, Ref<Chip> b, Side side);
  Routine TeleportRoutine(Ref<Chip> chip, Ref<Slot> target);
  void EndSwap() { swapping.Release(); }

  BusyHold swapping;  // Taken while a swap is under way.
  Ref<Chip> shaken;
  Tween shake;
};

}  // namespace trellway
