// The level editor's hub: the selected item, the canvas and its overlays, the load of every level and test play.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/canvas/map_tool_slot.h"
#include "editor/map_tool_icon.h"
#include "editor/panels/map_tool_main_menu.h"
#include "engine/scene/template.h"
#include "engine/singleton.h"
#include "level/map_data.h"

namespace trellway {

class Image;
class MapToolGeneratorMenu;
class MapToolGeneratorSpecialMenu;
class MapToolMainMenuCollect;
class MapToolMainMenuMode;
class MapToolMainMenuSlotSubMenuMoving;
class MapToolMainMenuSlotSubMenuRotation;
class MapToolMovingButton;
class MapToolRotationButton;
class MapToolSelectObjectObstacle;
class MapToolTopMenu;
class MapToolWeightTable;
class Text;
struct PointerEvent;
struct ResPacketLoadGameData;
struct ResPacketLoadMapData;

// An edit changes only the level's data, and the canvas is then drawn from that, so the two cannot disagree.
class MapToolManager : public MonoSingleton<MapToolManager> {
 public:
  using MenuType = MapToolMainMenu::MenuType;

  static constexpr int BOARD_MAX_ROW = MapData::MaxHeight;
  static constexpr int BOARD_MAX_COL = MapData::MaxWidth;

  // True while the editor runs, its test plays included; analytics then send nothing.
  static inline PerRun<bool> IsMapTool;

  void Awake() override;
  void Update() override;

  void OnSelectMainMenuTab(Object* tab);
  void OnSelectItem(MenuType type, std::string_view key);
  void OnSelectItem(MenuType type, const Object* item);
  void SetMessageLog(std::string text);

  // Null for a key that has no picture.
  const MapToolIcon* GetBlockSprite(std::string_view key) const;
  const MapToolIcon* GetBlockSprite(ChipType type, int color) const;
  const MapToolIcon* GetBlockSprite(IBlockType type) const;

  void MapDataReset();
  void Reset();
  void ChangeLevel() { Reset(); }
  void ResetCurrentBoardData();
  void RedrawCanvas();
  MapToolSlot& SlotAt(BoardPosition cell) { return SlotsInfo.at(cell.x + BOARD_MAX_COL * cell.y); }

  void ToggleShowDirectionLayer(bool show);
  void ToggleShowMovingLayer(bool show) { GroupMovingPoint->SetActive(show); }
  void ToggleShowRotationLayer(bool show) { GroupRotationPoint->SetActive(show); }
  void ToggleShowRescueBearLayer(bool show) { ObjParentRescueGingerMan->SetActive(show); }
  // Shows a layer by way of its check box.
  void RevealLayer(std::string_view toggleName);

  // ---- Painting (map_tool_manager_painting.cpp)

  void OnSelectSlot(const PointerEvent& event);
  // Goes on with a press that began on the canvas.
  void OnEnterSlot(const PointerEvent& event);
  void OnPressOptionAllBackTile();
  bool IsWaitingRail(BoardPosition cell) const { return selectedRailPosition == cell; }

  // ---- Groups (map_tool_manager_groups.cpp)

  void OnSelectMovingSlot(const MapToolMovingButton* button);
  void OnSelectRotationSlot(const MapToolRotationButton* button);
  void ShowEnableMovingButton();
  void ShowEnableRotationButton();
  void HideMovingButton();
  void HideRotationButton();

  // ---- Loading and test play (map_tool_manager_session.cpp)

  void WaitLoadData();
  // Until then a save could replace a level that the designer has never seen.
  bool HasLoadedLevels() const { return hasLoadedLevels; }
  // Sets the edited level aside and gives the game a copy. False, after an alarm, when it cannot be played.
  bool InitTestGamePlay();
  // For when the game scene is gone.
  void EndTestGamePlay();
  // For the window's close button: true when no edit would be lost; otherwise it asks, and a yes ends the run.
  bool MayClose();
  // A save has stored the level in view.
  void OnLevelSaved();

  std::vector<MapToolSlot> SlotsInfo;
  MenuType SelectedMenuType = MenuType::Drop;
  std::string SelectedSpriteKey;
  int CurrentSelectEpisodeIndex = 0;
  int CurrentSelectLevelIndex = 0;

  // ---- Set by the template
  std::map<std::string, MapToolIcon, std::less<>> dicSpriteBlockList;
  std::map<std::string, Template, std::less<>> gingerManTemplates;
  Template IndexLabel;
  Ref<Object> ObjCells;  // Its children are named by row, "x" and column.
  Ref<Object> ObjParentRescueGingerMan;
  Ref<Object> GroupMovingPoint;
  Ref<Object> GroupRotationPoint;
  Ref<Object> ObjGroupLayerMenu;
  Ref<Object> ObjSelectedItemInfo;
  Ref<Object> ObjSelectedItemIcon;
  Ref<Image> ImageSelectedItemInfo;
  Ref<Text> TextSelectedItemName;
  Ref<Text> TextSelectedItemHint;
  Ref<Text> TextMessageLog;
  Ref<MapToolTopMenu> topMenu;
  Ref<MapToolMainMenuCollect> mainMenuCollect;
  Ref<MapToolWeightTable> mainMenuDrop;
  Ref<MapToolMainMenuMode> mainMenuMode;
  Ref<MapToolGeneratorMenu> generatorMenu;
  Ref<MapToolGeneratorSpecialMenu> generatorSpecialMenu;
  Ref<MapToolMainMenuSlotSubMenuMoving> slotMovingMenu;
  Ref<MapToolMainMenuSlotSubMenuRotation> slotRotationMenu;
  Ref<MapToolSelectObjectObstacle> obsMenu;

 private:
  static std::optional<BoardPosition> CellNamed(std::string_view name);
  void MakeSlots();
  void ClearSelection();

  void Paint(MapToolSlot& slot, std::string_view key);
  void PaintFlow(MapToolSlot& slot, std::string_view key);
  void PaintObstacle(MapToolSlot& slot, std::string_view key);
  void LinkRail(MapToolSlot& slot);
  void WaitForNextRail(std::optional<BoardPosition> cell);

  void InitMovingButton();
  void InitRotationButton();
  void RedrawGroups();

  void RecvGameData(const ResPacketLoadGameData* reply);
  void RecvMapData(const std::vector<PacketGameLevelData>& levels, const ResPacketLoadMapData* reply);

  Ref<Object> objCurrentMainMenuTab;
  Ref<Object> prevInputDownSlot;
  Vec2 lastPointerPosition;                           // Where the pointer was seen in the last frame.
  std::optional<BoardPosition> selectedRailPosition;  // The rail cell that waits for its successor.
  std::vector<Ref<MapToolMovingButton>> movingButtons;
  std::vector<Ref<MapToolRotationButton>> rotationButtons;
  std::optional<MapData> levelBeforeTestPlay;
  Ref<Object> closeQuestion;
  bool hasLoadedLevels = false;
  double tweenMessageTime = -1;
};

}  // namespace trellway
