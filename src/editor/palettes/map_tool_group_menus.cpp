/*
 * Shows the canvas's buttons for placing a group while its settings are enabled, and hides them
 * again when they are disabled.
 */
#include "editor/palettes/map_tool_group_menus.h"

#include "editor/map_tool_manager.h"

namespace trellway {

void MapToolMainMenuSlotSubMenuMoving::OnDisable() {
  // Existing and not Instance, as the editor may already be gone by then.
  if (auto* editor = MapToolManager::Existing()) editor->HideMovingButton();
}

void MapToolMainMenuSlotSubMenuMoving::Refresh() { MapToolManager::Instance()->ShowEnableMovingButton(); }

MapDataMovingSlot MapToolMainMenuSlotSubMenuMoving::GroupAt(int x, int y) const {
  constexpr BoardPosition kSteps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  // The direction's value is the index, so kSteps must follow the enum's order. With step (1,0)
  // and count 2, a group at (3,4) ends at (5,4).
  const BoardPosition step = kSteps[static_cast<int>(direction)];
  return {x, y, x + step.x * movingCount, y + step.y * movingCount, sizeWidth, sizeHeight};
}

void MapToolMainMenuSlotSubMenuRotation::OnDisable() {
  if (auto* editor = MapToolManager::Existing()) editor->HideRotationButton();
}

void MapToolMainMenuSlotSubMenuRotation::Refresh() { MapToolManager::Instance()->ShowEnableRotationButton(); }

}  // namespace trellway
