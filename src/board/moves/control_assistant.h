// ControlAssistant: turns presses and drags on the board into swaps, candy rolls and clicks.
#pragma once

#include "board/board_geometry.h"
#include "engine/scene/component.h"

namespace trellway {

class Camera;
class CandyChip;
class Chip;
class Slot;

class ControlAssistant : public Component {
 public:
  static inline Ref<ControlAssistant> main;

  // Whether a swap would be taken now.
  static bool AcceptsSwaps();

  // Acts on a drag of the pressed chip, in screen units.
  void CheckSwap(const Vec2& drag);
  // The cell under the pointer, or null.
  Slot* GetSlotFromTouch() const;
  void ReleasePressedChip() { pressedChip = nullptr; }

  void Awake() override { main = this; }
  void Update() override;
  int ExecutionOrder() const override { return board_order::kInput; }

  Ref<Camera> controlCamera;  // Set by the template.

 private:
  void HandlePointer();
  void Press();
  void Drag();
  void MovePressedChip(Side side);
  void MoveCandy(CandyChip* candy, Side side);

  Ref<Chip> pressedChip;
  Vec2 pressPoint;
  bool firstTap = false;
  double waitingTimeAfterFirstTap = 0;
};

}  // namespace trellway
