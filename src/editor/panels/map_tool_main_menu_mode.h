// The goal mode's parameters, and the list of sub-boards that Trellway and Digging levels have.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/component.h"

namespace trellway {

class Dropdown;
class InputField;
class MapToolWeightTable;
class Toggle;

class MapToolMainMenuMode : public Component {
 public:
  // Shows the level as it stands.
  void Reset();

  void OnValueChangeBringDownKeepShowObject(std::string_view text);
  // Directions are numbered from 1.
  void SetDiggingDirection(int direction);
  void OnValueChangedDiggingDirection(int direction);

  void OnSelectDropDownSubLevel(int index);
  void OnPressButtonNewSubLevel();
  void OnPressButtonRemoveSubLevel();
  void OnPressButtonPrevSubLevel();
  void OnPressButtonNextSubLevel();

  Ref<MapToolWeightTable> bringDownTable;
  Ref<MapToolWeightTable> bossThrowTable;
  Ref<InputField> InputFieldBringDownKeepShowObject;
  std::array<Ref<Toggle>, 4> ToggleDiggingDirections;
  Ref<Dropdown> DropDownSubLevel;

 private:
  void ResetSubLevelList();
};

}  // namespace trellway
