// SlotGravity: hands a cell's resting chip to the free cell downstream, or slides it diagonally.
#pragma once

#include "board/board_geometry.h"
#include "engine/scene/component.h"

namespace trellway {

class Chip;
class Slot;

class SlotGravity : public Component {
 public:
  // Works out anew whether chips may slide on this board; call it when cells, blocks or gravity flags have changed.
  static void Reshading();
  void Shading();

  // True when the chip went straight downstream.
  bool GravityReaction();

  void Awake() override;
  void Start() override { Shading(); }
  void Update() override { GravityReaction(); }
  int ExecutionOrder() const override { return board_order::kGravity; }

  bool shadow = false;  // Chips may slide into the cell.
  Ref<Slot> slot;

 private:
  void SlideLeft(Chip* chip) const;
  void SlideRight(Chip* chip) const;
  // False when the chip has already fallen through that cell.
  bool Pass(Chip* chip, Slot* target) const;
};

}  // namespace trellway
