/*
 * Sets up the editor's canvas and keeps the selection, the message line and the picture in step
 * with the level. Awake makes one slot for each cell object of the scene and collects the group
 * buttons. A pick in a menu passes through OnSelectItem, which replaces the selected key and its
 * info panel. The resets call each other from the whole level down to the current sub-board and
 * end in RedrawCanvas, which draws everything again from the data.
 */
#include "editor/map_tool_manager.h"

#include "editor/map_tool_support.h"
#include "editor/panels/map_tool_generator_menu.h"
#include "editor/panels/map_tool_main_menu_collect.h"
#include "editor/panels/map_tool_main_menu_mode.h"
#include "editor/panels/map_tool_top_menu.h"
#include "editor/panels/map_tool_weight_table.h"
#include "engine/time.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/util/text.h"

namespace trellway {
namespace {

constexpr double kMessageSeconds = 4;

// The result tells whether the editor has shown the loss; in another scene it stays silent and
// returns false.
bool ReportLostBoards() {
  if (SceneControlManager::Instance()->CurrentSceneType != SceneType::MapTool) return false;
  ShowEditorError("Sorry, Map board data is lost");
  return true;
}

}  // namespace

void MapToolManager::Awake() {
  MonoSingleton::Awake();
  IsMapTool = true;
  MapData::StoreHooks().onBoardsLost = ReportLostBoards;
  MakeSlots();
  InitMovingButton();
  InitRotationButton();
}

void MapToolManager::Update() {
  if (!Input::Held(PointerButton::Left) && !Input::Held(PointerButton::Right)) prevInputDownSlot = nullptr;
  lastPointerPosition = Input::PointerPosition();
  // Below zero no message is running. The frame that crosses zero still sets the alpha to 0, and
  // later ones stop here. With 1 of 4 seconds left the alpha is 0.25.
  if (tweenMessageTime < 0) return;
  tweenMessageTime -= Time::DeltaTime();
  TextMessageLog->SetAlpha(std::max(tweenMessageTime, 0.0) / kMessageSeconds);
}

std::optional<BoardPosition> MapToolManager::CellNamed(std::string_view name) {
  const auto parts = Split(name, 'x');
  if (parts.size() != 2) return std::nullopt;
  // The row comes first in the name: 3x5 is x 5, y 3. A part that is no number becomes -1 and is
  // then refused as off the board.
  const BoardPosition cell(ParseInt(parts[1]).value_or(-1), ParseInt(parts[0]).value_or(-1));
  return MapBoardData::Contains(cell.x, cell.y) ? std::optional(cell) : std::nullopt;
}

void MapToolManager::MakeSlots() {
  for (Object* object : ObjCells->Children()) {
    if (const auto cell = CellNamed(object->Name())) SlotsInfo.emplace_back(*cell, object);
  }
  // SlotAt computes its index from the position, row by row, so it relies on this sort and on
  // there being a slot for every place, not on the order of the scene's objects.
  std::ranges::sort(SlotsInfo, {}, &MapToolSlot::boardPosition);
}

void MapToolManager::OnSelectMainMenuTab(Object* tab) {
  if (objCurrentMainMenuTab == tab) return;
  if (objCurrentMainMenuTab) objCurrentMainMenuTab->SetActive(false);
  objCurrentMainMenuTab = tab;
  tab->SetActive(true);
}

void MapToolManager::OnSelectItem(MenuType type, std::string_view key) {
  SelectedMenuType = type;
  // Clears SelectedSpriteKey before the key is read, so the key passed in must not be a view of
  // that string. It comes before the redraw so that a waiting rail is no longer drawn.
  ClearSelection();
  RedrawCanvas();
  const MapToolIcon* icon = GetBlockSprite(key);
  // An unknown key leaves nothing selected and the info panel hidden.
  if (!icon) return;
  SelectedSpriteKey = key;
  ObjSelectedItemInfo->SetActive(true);
  ShowIcon(ObjSelectedItemIcon, icon);
  TextSelectedItemName->SetText(icon->caption);
  TextSelectedItemHint->SetText(icon->hint);
}

void MapToolManager::OnSelectItem(MenuType type, const Object* item) {
  OnSelectItem(type, item->Name());
  // Directions under a group with its lock switched on get an L after their key. The call above
  // has to come first, as it sets the key that this extends.
  if (type != MenuType::Direction || !item->Parent()->Name().starts_with("GroupDirection")) return;
  if (const auto* lock = item->Parent()->GetInChildren<Toggle>(); lock && lock->IsOn()) {
    ImageSelectedItemInfo->color = kEditorRed;
    SelectedSpriteKey += 'L';
  }
}

void MapToolManager::ClearSelection() {
  SelectedSpriteKey.clear();
  WaitForNextRail(std::nullopt);
  ObjSelectedItemInfo->SetActive(false);
}

void MapToolManager::SetMessageLog(std::string text) {
  TextMessageLog->SetText(std::move(text));
  // Brings back the full alpha that the fade of an earlier message has used up.
  TextMessageLog->color = kWhite;
  tweenMessageTime = kMessageSeconds;
}

const MapToolIcon* MapToolManager::GetBlockSprite(std::string_view key) const {
  const auto found = dicSpriteBlockList.find(key);
  return found == dicSpriteBlockList.end() ? nullptr : &found->second;
}

const MapToolIcon* MapToolManager::GetBlockSprite(ChipType type, int color) const {
  return GetBlockSprite(MapData::GetChipJsonFormat(type, color));
}

const MapToolIcon* MapToolManager::GetBlockSprite(IBlockType type) const {
  return GetBlockSprite(MapData::GetBlockJsonFormat(type));
}

void MapToolManager::MapDataReset() {
  MapData::main->Reset();
  MapData::main->MapToolReset();
  // Set after both resets, on the board that they leave in view.
  EditedBoard().isNewMap = true;
  Reset();
}

void MapToolManager::Reset() {
  ClearSelection();
  topMenu->Reset();
  mainMenuCollect->Reset();
  ResetCurrentBoardData();
}

void MapToolManager::ResetCurrentBoardData() {
  // A waiting rail names a cell of the board that was in view, so it must not carry over; the
  // selected item may stay.
  if (selectedRailPosition) WaitForNextRail(std::nullopt);
  mainMenuDrop->Refresh();
  mainMenuMode->Reset();
  generatorMenu->Reset();
  generatorSpecialMenu->Reset();
  // Inactive check boxes are switched on too, so no layer stays hidden on the new board.
  for (Toggle* layer : ObjGroupLayerMenu->GetAllInChildren<Toggle>(Search::IncludeInactive)) layer->SetOn(true);
  RedrawCanvas();
}

void MapToolManager::RedrawCanvas() {
  // The panels go first because the slots ask them for the generators' numbers and highlights.
  generatorMenu->RefreshGenerator();
  generatorSpecialMenu->RefreshGenerator();
  for (MapToolSlot& slot : SlotsInfo) slot.Redraw();
  RedrawGroups();
}

void MapToolManager::ToggleShowDirectionLayer(bool show) {
  for (MapToolSlot& slot : SlotsInfo) slot.SetActiveDirectionLayer(show);
}

void MapToolManager::RevealLayer(std::string_view toggleName) {
  // The name has to be that of a check box in the layer menu, as the result is used without a
  // test.
  ObjGroupLayerMenu->Find(toggleName)->Get<Toggle>()->SetOn(true);
}

}  // namespace trellway
