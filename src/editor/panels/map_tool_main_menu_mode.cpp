/*
 * Edits the fields of `MapData::main` that belong to particular goal modes, and chooses which
 * sub-board is edited. `Reset` copies the level into the widgets, and the handlers write back.
 * Adding and removing a sub-board both end in `OnSelectDropDownSubLevel`, which stores the index
 * first and then has the manager reset its board data.
 */
#include "editor/panels/map_tool_main_menu_mode.h"

#include <fmt/format.h>

#include "editor/map_tool_manager.h"
#include "editor/map_tool_support.h"
#include "editor/panels/map_tool_weight_table.h"
#include "shell/util/text.h"

namespace trellway {

void MapToolMainMenuMode::Reset() {
  bringDownTable->Refresh();
  bossThrowTable->Refresh();
  ShowNumber(InputFieldBringDownKeepShowObject, MapData::main->keepShowBringDownObjectCount);
  SetDiggingDirection(MapData::main->diggingScrollDirection);
  ResetSubLevelList();
}

void MapToolMainMenuMode::OnValueChangeBringDownKeepShowObject(std::string_view text) {
  if (const auto count = ParseInt(text)) MapData::main->keepShowBringDownObjectCount = *count;
  // Redrawn even after a text that is no number, so that the field returns to the stored count.
  ShowNumber(InputFieldBringDownKeepShowObject, MapData::main->keepShowBringDownObjectCount);
}

void MapToolMainMenuMode::SetDiggingDirection(int direction) {
  // The first toggle stands for direction 1. A direction outside 1 to 4 leaves all four off.
  for (int each = 1; Toggle * toggle : ToggleDiggingDirections) toggle->SetOn(each++ == direction);
}

void MapToolMainMenuMode::OnValueChangedDiggingDirection(int direction) {
  // A toggle that reports going off must not store its direction.
  if (ToggleDiggingDirections.at(direction - 1)->IsOn()) MapData::main->diggingScrollDirection = direction;
}

void MapToolMainMenuMode::ResetSubLevelList() {
  const MapData& level = *MapData::main;
  std::vector<std::string> entries;
  for (int number = 1; number <= level.SubMapCount(); ++number) {
    entries.push_back(fmt::format("{} - {}", level.gid, number));
  }
  DropDownSubLevel->SetOptions(std::move(entries));
  ShowChoice(DropDownSubLevel, level.currentBoardDataIndex);
}

void MapToolMainMenuMode::OnSelectDropDownSubLevel(int index) {
  MapData::main->currentBoardDataIndex = index;
  MapToolManager::Instance()->ResetCurrentBoardData();
}

void MapToolMainMenuMode::OnPressButtonNewSubLevel() {
  MapData::main->AddNewSubMap();
  // Opens the last entry of the grown list: index 2 once there are three sub-boards.
  OnSelectDropDownSubLevel(MapData::main->SubMapCount() - 1);
}

void MapToolMainMenuMode::OnPressButtonRemoveSubLevel() {
  MapData::main->RemoveSubMap(MapData::main->currentBoardDataIndex);
  // The removed index may now be past the end, so editing goes on at the first sub-board.
  OnSelectDropDownSubLevel(0);
}

void MapToolMainMenuMode::OnPressButtonPrevSubLevel() { DropDownSubLevel->SetValue(DropDownSubLevel->Value() - 1); }

void MapToolMainMenuMode::OnPressButtonNextSubLevel() { DropDownSubLevel->SetValue(DropDownSubLevel->Value() + 1); }

}  // namespace trellway
