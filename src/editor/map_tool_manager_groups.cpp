// Placing moving and rotating groups, and finding where the next one fits.
#include "editor/canvas/map_tool_group_button.h"
#include "editor/map_tool_manager.h"
#include "editor/map_tool_support.h"
#include "editor/palettes/map_tool_group_menus.h"

namespace trellway {
namespace {

// Top is the largest y, and rows count down from it. Two opposite corners are enough for a
// rectangle: left 2, top 5, width 3, height 2 tests (2, 5) and (4, 4).
bool LiesOnBoard(const SlotArea& area) {
  return MapBoardData::Contains(area.left, area.top) &&
         MapBoardData::Contains(area.left + area.width - 1, area.top - area.height + 1);
}

bool Overlap(const SlotArea& a, const SlotArea& b) {
  // Areas that only touch do not overlap: one from left 0 with width 2 and one from left 2 fail
  // the test 2 < 2.
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top > b.top - b.height && b.top > a.top - a.height;
}

template <class Groups>
bool IsFree(const SlotArea& area, const Groups& placed) {
  return LiesOnBoard(area) &&
         std::ranges::none_of(placed, [&](const auto& group) { return Overlap(area, group.CurrentArea()); });
}

template <class Kind>
std::vector<Ref<Kind>> ButtonsUnder(const Object* layer) {
  // Inactive ones are included, since a button that is not offered is switched off.
  const auto buttons = layer->GetAllInChildren<Kind>(Search::IncludeInactive);
  return {buttons.begin(), buttons.end()};
}

}  // namespace

void MapToolManager::InitMovingButton() {
  movingButtons = ButtonsUnder<MapToolMovingButton>(GroupMovingPoint);
  HideMovingButton();
}

void MapToolManager::InitRotationButton() {
  rotationButtons = ButtonsUnder<MapToolRotationButton>(GroupRotationPoint);
  HideRotationButton();
}

void MapToolManager::OnSelectMovingSlot(const MapToolMovingButton* button) {
  const MapToolMainMenuSlotSubMenuMoving& next = *slotMovingMenu;
  // A removal that succeeds is the whole click; otherwise the menu's present settings make a new
  // group. Whether it fits is not tested here, but when the buttons are offered.
  if (!EditedBoard().RemoveMovingSlot(button->posX, button->posY)) {
    EditedBoard().AddMovingSlot(button->posX, button->posY, next.direction, next.sizeWidth, next.sizeHeight,
                                next.movingCount);
  }
  RedrawGroups();
}

void MapToolManager::OnSelectRotationSlot(const MapToolRotationButton* button) {
  if (!EditedBoard().RemoveRotationSlot(button->posX, button->posY)) {
    EditedBoard().AddRotationSlot(button->IsGrid(), button->posX, button->posY, slotRotationMenu->size,
                                  slotRotationMenu->isClockwise);
  }
  RedrawGroups();
}

void MapToolManager::RedrawGroups() {
  for (MapToolMovingButton* button : movingButtons) {
    // Cleared first for every button, since the group it showed may be gone or belong to another
    // board.
    button->Deselect();
    for (const MapDataMovingSlot& group : EditedBoard().listMovingSlot) {
      if (button->IsAt(group.startX, group.startY)) button->Select(group);
    }
  }
  for (MapToolRotationButton* button : rotationButtons) {
    button->Deselect();
    for (const MapDataRotationSlot& group : EditedBoard().listRotationSlot) {
      // A cell's button and a corner's button can have the same position, so the kind must match
      // too.
      if (button->IsAt(group.centerX, group.centerY) && button->IsGrid() == group.isGrid) button->Select(group);
    }
  }
  // Comes after the selection is up to date, because the offers depend on it, and only while the
  // menu in question is open.
  if (slotMovingMenu->IsActiveAndEnabled()) ShowEnableMovingButton();
  if (slotRotationMenu->IsActiveAndEnabled()) ShowEnableRotationButton();
}

void MapToolManager::ShowEnableMovingButton() {
  RevealLayer("ToggleMovingLayer");
  for (MapToolMovingButton* button : movingButtons) {
    const MapDataMovingSlot next = slotMovingMenu->GroupAt(button->posX, button->posY);
    // The start area must be free of other moving groups, while the target only has to lie on the
    // board and may cover theirs.
    const bool fits = IsFree(next.StartArea(), EditedBoard().listMovingSlot) && LiesOnBoard(next.TargetArea());
    // A placed group overlaps itself and so never fits; being selected keeps its button on offer,
    // so that a click can remove it.
    button->Offer(button->IsSelected() || fits);
  }
}

void MapToolManager::ShowEnableRotationButton() {
  RevealLayer("ToggleRotationLayer");
  const int size = slotRotationMenu->size;
  for (MapToolRotationButton* button : rotationButtons) {
    // An even size has its middle on a corner, an odd one on a cell: size 2 fits only grid
    // buttons, size 3 only cell buttons.
    const MapDataRotationSlot next(size % 2 == 0, button->posX, button->posY, size, slotRotationMenu->isClockwise);
    const bool fits = button->IsGrid() == next.isGrid && IsFree(next.CurrentArea(), EditedBoard().listRotationSlot);
    button->Offer(button->IsSelected() || fits);
  }
}

// Hides the buttons of placed groups as well; the groups themselves stay in the data.
void MapToolManager::HideMovingButton() {
  for (const auto& button : movingButtons) {
    if (button) button->Offer(false);
  }
}

void MapToolManager::HideRotationButton() {
  for (const auto& button : rotationButtons) {
    if (button) button->Offer(false);
  }
}

}  // namespace trellway
