// The buttons over the canvas that place and remove moving and rotating groups, and show those that are there.
#pragma once

#include "engine/scene/object.h"
#include "level/map_data_slot_group.h"

namespace trellway {

class MapToolGroupButton : public Component {
 public:
  bool IsAt(int x, int y) const { return posX == x && posY == y; }
  bool IsSelected() const { return RectTSelectedGroup->IsActiveSelf(); }
  void Deselect() { RectTSelectedGroup->SetActive(false); }
  // A button that is not offered is out of sight, and lets clicks through to the cell.
  void Offer(bool isOffered) { ObjButton->SetActive(isOffered); }

  int posX = 0;
  int posY = 0;
  Ref<Object> ObjButton;
  Ref<Object> RectTSelectedGroup;
};

// Lies on the top left cell of its group.
class MapToolMovingButton : public MapToolGroupButton {
 public:
  void Select(const MapDataMovingSlot& group);
  void OnClickButton();

  Ref<Object> SelectedBackPanel;
  Ref<Object> TargetPanel;
  Ref<Object> RectTDirectionGroup;  // An arrow that points right from its pivot.
};

// Lies in the middle of its group: on a cell, or on the lower left corner of one.
class MapToolRotationButton : public MapToolGroupButton {
 public:
  enum class ButtonPositionType { Cell, Grid };

  bool IsGrid() const { return positionType == ButtonPositionType::Grid; }
  void Select(const MapDataRotationSlot& group);
  void OnClickButton();

  ButtonPositionType positionType = ButtonPositionType::Cell;
  Ref<Object> ImageRotation;  // Drawn clockwise.
};

}  // namespace trellway
