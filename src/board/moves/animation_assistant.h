// AnimationAssistant: moves chips for a swap, a refusal and a teleport, and decides whether a swap stands.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "level/kinds/side.h"

namespace trellway {

class BusyHold;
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
  bool Swaping() const { return swaping; }

  void Awake() override { main = this; }

  bool forceSwap = false;  // A swap stands even without a match.

 private:
  Routine SwapRoutine(Ref<Chip> a, Ref<Chip> b, Side side);
  Routine TeleportRoutine(Ref<Chip> chip, Ref<Slot> target);
  void EndSwap(BusyHold& swapping);

  bool swaping = false;
  Ref<Chip> shaken;
  Tween shake;
};

}  // namespace trellway
