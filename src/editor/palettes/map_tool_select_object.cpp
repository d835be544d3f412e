/*
 * Turns clicks on a palette's items into the editor's selection and frames the chosen item. Awake
 * sends the clicks to OnPointerClick, which calls the virtual SelectItem; LateUpdate then checks
 * the frame against the manager every frame.
 */
#include "editor/palettes/map_tool_select_object.h"

#include "editor/map_tool_manager.h"
#include "editor/map_tool_support.h"

namespace trellway {

void MapToolSelectObject::Awake() {
  if (!layoutGroup) return;
  // Inactive items are included so that they respond once they are shown.
  for (EventTrigger* item : layoutGroup->GetAllInChildren<EventTrigger>(Search::IncludeInactive)) {
    item->onClick.Add(this, [this](const PointerEvent& event) { OnPointerClick(event); });
  }
}

// The selection also changes from elsewhere: in another palette, or with the level.
void MapToolSelectObject::LateUpdate() {
  const MapToolManager* editor = MapToolManager::Instance();
  const std::string& key = editor->SelectedSpriteKey;
  // The menu type is compared too, since a key such as "Eraser" occurs in several palettes.
  const bool isSelected = selectedItem && editor->SelectedMenuType == menuType &&
                          (key == selectedItem->Name() || key == selectedItem->Name() + "L");
  ObjSelectedObject->SetActive(isSelected);
  if (isSelected) ObjSelectedObject->SetPosition(selectedItem->Position());
}

void MapToolSelectObject::OnPointerClick(const PointerEvent& event) {
  if (!event.hit) return;
  // A search leaves the selection as it was; Shift wins if both keys are held.
  if (Input::Held(Key::LeftShift)) return OpenSearchPage("obs", event.hit->Name());
  if (Input::Held(Key::LeftControl)) return OpenSearchPage("drop", event.hit->Name());
  selectedItem = event.hit;
  SelectItem(selectedItem);
}

void MapToolSelectObject::SelectItem(Object* item) { MapToolManager::Instance()->OnSelectItem(menuType, item); }

}  // namespace trellway
