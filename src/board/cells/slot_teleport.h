// SlotTeleport: sends its cell's resting chip to a paired exit cell.
#pragma once

#include "board/board_geometry.h"
#include "engine/scene/component.h"

namespace trellway {

class Slot;

class SlotTeleport : public Component {
 public:
  explicit SlotTeleport(int targetID) : targetID(targetID) {}

  static BoardPosition ConvertIDtoPosition(int id);
  void Initialize();

  void Start() override { Initialize(); }
  void Update() override;
  int ExecutionOrder() const override { return board_order::kTeleport; }

  int targetID;
  Ref<Slot> slot;
  Ref<Slot> target;

 private:
  double lastTime = -10;
};

}  // namespace trellway
