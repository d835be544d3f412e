/*
 * Lays out the overlays that mark a selected group of slots in the map editor, and passes clicks
 * on to MapToolManager.
 */
#include "editor/canvas/map_tool_group_button.h"

#include <cmath>

#include "editor/map_tool_manager.h"

namespace trellway {

void MapToolMovingButton::Select(const MapDataMovingSlot& group) {
  const Vec2 size = Vec2{group.width, group.height} * MapToolSlot::kSize;
  // The middle of the group, measured from the middle of its first slot. A group 3 wide and 2 high
  // gives one slot in x and minus half a slot in y.
  const Vec2 middle = Vec2{group.width - 1, 1 - group.height} * (MapToolSlot::kSize / 2);
  const Vec2 travel = Vec2{group.targetX - group.startX, group.targetY - group.startY} * MapToolSlot::kSize;
  RectTSelectedGroup->SetActive(true);
  SelectedBackPanel->SetAnchoredPosition(middle)->SetSize(size);
  TargetPanel->SetAnchoredPosition(middle + travel)->SetSize(size);
  // The length follows the distance travelled, while the thickness is kept.
  RectTDirectionGroup->SetAnchoredPosition(middle)->SetSize({glm::length(travel), RectTDirectionGroup->Size().y});
  // Travel along x alone gives no turn, and along positive y a quarter turn. Without travel, atan2
  // gives 0.
  RectTDirectionGroup->SetLocalRotation(Degrees(std::atan2(travel.y, travel.x)));
}

void MapToolMovingButton::OnClickButton() { MapToolManager::Instance()->OnSelectMovingSlot(this); }

void MapToolRotationButton::Select(const MapDataRotationSlot& group) {
  RectTSelectedGroup->SetActive(true);
  RectTSelectedGroup->SetSize(Vec2{group.size, group.size} * MapToolSlot::kSize);
  // A negative x scale mirrors the picture, so one image serves both directions.
  ImageRotation->SetLocalScale({group.isClockwork ? 1 : -1, 1});
}

void MapToolRotationButton::OnClickButton() { MapToolManager::Instance()->OnSelectRotationSlot(this); }

}  // namespace trellway
