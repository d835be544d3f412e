// The settings of the next moving or rotating group. While one is shown, the canvas offers the places where it fits.
#pragma once

#include "engine/scene/component.h"
#include "level/map_board_data.h"

namespace trellway {

class MapToolMainMenuSlotSubMenuMoving : public Component {
 public:
  void OnEnable() override { Refresh(); }
  void OnDisable() override;
  void Refresh();

  // The group that these settings make with its top left cell there.
  MapDataMovingSlot GroupAt(int x, int y) const;

  MovingDirection direction = MovingDirection::Right;
  int movingCount = 2;
  int sizeWidth = 2;
  int sizeHeight = 2;
  int turnCount = 3;  // Shown, but the level format has no place for it.
};

class MapToolMainMenuSlotSubMenuRotation : public Component {
 public:
  void OnEnable() override { Refresh(); }
  void OnDisable() override;
  void Refresh();

  int size = 2;
  bool isClockwise = true;
};

}  // namespace trellway
