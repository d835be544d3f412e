/*
 * Adds sub-lists, sub-menus and a canvas layer to the plain palette. The SelectItem overrides
 * first select through the base class and then switch their panels, while OnEnable sets the panels
 * again from the manager's selected key.
 */
#include "editor/palettes/map_tool_palettes.h"

#include "editor/map_tool_manager.h"

namespace trellway {

void MapToolSelectObjectWithPanels::OnEnable() {
  const std::string& key = MapToolManager::Instance()->SelectedSpriteKey;
  for (const auto& [name, panel] : panels) {
    // A sub-list stays open for as long as one of its items is the selected one.
    const auto* list = panel->Get<MapToolSelectObject>();
    // A panel that is no palette itself has a null list and opens here only by its own name.
    panel->SetActive(name == key || (list && list->selectedItem && list->selectedItem->Name() == key));
  }
}

void MapToolSelectObjectWithPanels::SelectItem(Object* item) {
  MapToolSelectObject::SelectItem(item);
  SetSubList(item->Name());
}

void MapToolSelectObjectWithPanels::SetSubList(std::string_view key) {
  for (const auto& [name, panel] : panels) panel->SetActive(name == key && !panel->IsActiveSelf());
}

void MapToolSelectObjectTabDirection::OnValueChangedDropLock() {
  const std::string& key = MapToolManager::Instance()->SelectedSpriteKey;
  // Selects the same item again after the lock changes, provided the selected key is a direction
  // from this palette. The prefix test lets an item "DR" match both "DR" and "DRL".
  if (selectedItem && key.starts_with('D') && key.starts_with(selectedItem->Name())) SelectItem(selectedItem);
}

void MapToolSelectObjectTabSlot::SelectItem(Object* item) {
  MapToolSelectObject::SelectItem(item);
  SetSubMenu(item == ObjSubMenuItemRotation ? SubMenuType::Rotation
             : item == ObjSubMenuItemMoving ? SubMenuType::Moving
                                            : SubMenuType::None);
}

void MapToolSelectObjectTabSlot::SetSubMenu(SubMenuType type) {
  // None matches neither test, so any other item closes both panels.
  ObjSubMenuPanelRotation->SetActive(type == SubMenuType::Rotation);
  ObjSubMenuPanelMoving->SetActive(type == SubMenuType::Moving);
}

void MapToolSelectObjectRescueBear::OnEnable() { MapToolManager::Instance()->RevealLayer("ToggleRescueBearLayer"); }

}  // namespace trellway
