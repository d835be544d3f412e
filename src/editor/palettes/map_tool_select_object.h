// A palette: items named by what they paint, and a frame round the selected one. Sub-lists are plain ones.
#pragma once

#include "editor/panels/map_tool_main_menu.h"
#include "engine/ui/pointer_target.h"

namespace trellway {

class MapToolSelectObject : public Component {
 public:
  void Awake() override;
  void LateUpdate() override;

  void OnPointerClick(const PointerEvent& event);
  virtual void SelectItem(Object* item);

  MapToolMainMenu::MenuType menuType = MapToolMainMenu::MenuType::Block;
  Ref<Object> layoutGroup;
  Ref<Object> ObjSelectedObject;
  Ref<Object> selectedItem;
};

}  // namespace trellway
