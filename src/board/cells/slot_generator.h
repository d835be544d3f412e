// SlotGenerator: drops a new chip into its cell whenever that is empty.
#pragma once

#include "board/board_geometry.h"
#include "engine/scene/component.h"
#include "level/kinds/powerup.h"

namespace trellway {

class Slot;
struct MapDataGeneratorSpecialDrop;

class SlotGenerator : public Component {
 public:
  void Awake() override;
  void Update() override;
  int ExecutionOrder() const override { return board_order::kRefill; }

  Ref<Slot> slot;

 private:
  Vec3 CreatePosition() const;
  bool DropGoalObject();
  void DropFromTable(const MapDataGeneratorSpecialDrop& table);
  void DropFromList();
  void DropRandom();
  void Drop(Powerup powerup, int colorId);

  int generatorDropIndex = 0;
  Vec3 vCreateOffset;
};

}  // namespace trellway
