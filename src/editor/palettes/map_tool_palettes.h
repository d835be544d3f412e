// The palettes whose items do more than select: they open a sub-list, a sub-menu or a layer of the canvas.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "editor/palettes/map_tool_select_object.h"

namespace trellway {

// An item with a panel opens it, or closes it again; any other item closes them all.
class MapToolSelectObjectWithPanels : public MapToolSelectObject {
 public:
  void OnEnable() override;
  void SelectItem(Object* item) override;
  void SetSubList(std::string_view key);

  std::map<std::string, Ref<Object>> panels;  // By item name.
};

class MapToolSelectObjectObstacle : public MapToolSelectObjectWithPanels {
 public:
  // For the next pastry bag: its turns between shots, and its chocolates in each.
  std::array<int, 2> pastryBagParams{2, 1};
};

class MapToolSelectObjectTabDirection : public MapToolSelectObjectWithPanels {
 public:
  void OnValueChangedDropLock();
};

class MapToolSelectObjectTabSlot : public MapToolSelectObject {
 public:
  enum class SubMenuType { None, Rotation, Moving };

  void SelectItem(Object* item) override;
  void SetSubMenu(SubMenuType type);

  Ref<Object> ObjSubMenuItemRotation;
  Ref<Object> ObjSubMenuItemMoving;
  Ref<Object> ObjSubMenuPanelRotation;
  Ref<Object> ObjSubMenuPanelMoving;
};

class MapToolSelectObjectRescueBear : public MapToolSelectObject {
 public:
  void OnEnable() override;
};

}  // namespace trellway
