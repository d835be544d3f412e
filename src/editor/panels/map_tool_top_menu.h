// The editor's top bar: which level is edited, its header, and saving, new episodes and test play.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "engine/event.h"
#include "engine/scene/component.h"
#include "level/kinds/goal_target.h"
#include "level/level_limits.h"
#include "level/map_data.h"

namespace trellway {

class Button;
class Dropdown;
class InputField;
class Popup;
class Text;
struct ResPacketLoadGameData;
struct ResPacketLoadMapData;
struct ResPacketSaveGameData;

class MapToolTopMenu : public Component {
 public:
  struct CollectInfo {
    Ref<Object> root;
    Ref<Object> ImageCollectBlock;
    Ref<Text> TextCollectCount;
  };

  static constexpr int kEpisodeLength = LevelLimits::LEVEL_NORMAL_COUNT_PER_EPISODE;

  // From positions in the episode list and the level list.
  static constexpr int GidAt(int episode, int level) { return episode * kEpisodeLength + level + 1; }

  void Awake() override { InitUI(); }

  void InitUI();
  void Reset();
  void RefreshCollect();
  void RefreshSaveAndPlayButtonInteractive();
  void ResetEpisodeList(int count);
  // Drops the edits, and opens that level as it is stored.
  void ChangeLevel(int gid);
  // Whether the level differs from what was opened or last saved.
  bool HasUnsavedEdits() const { return HasUnsavedEdits(*MapData::main); }
  bool HasUnsavedEdits(const MapData& level) const;
  // Asks whether the edits of that level may go, and runs `onDrop` on a yes.
  Popup* AskToDropEdits(const MapData& level, Owned<> onDrop);
  // Shows the level again after the levels were loaded anew, edits and all.
  void KeepLevel();
  // For a level that was replaced without being saved.
  void MarkUnsaved() { storedRecords = ""; }
  void ToggleScoreDetailPanel(bool show);

  void OnSelectDropDownEpisode(int episode) { OpenLevel(GidAt(episode, 0)); }
  void OnSelectDropDownLevel(int level);
  void OnSelectDropDownGameMode(int position);
  void OnSelectDropDownMoveCount(int position);
  void OnValueChangedInputScore(int index);
  void OnPressButtonPrevLevel();
  void OnPressButtonNextLevel();
  void OnPressButtonGamePlay();

  // ---- Saving (map_tool_top_menu_saving.cpp)

  void OnPressButtonSaveMobile();
  void OnPressButtonSave();
  void OnPressButtonNewEpisode();
  void OnPressNewEpisodeYes();

  // ---- Set by the template
  Ref<Dropdown> DropDownEpisode;
  Ref<Dropdown> DropDownLevel;
  Ref<Dropdown> DropDownGameMode;
  Ref<Dropdown> DropDownMoveCount;
  std::array<Ref<InputField>, LevelLimits::MaxStars> InputTextScore;
  std::array<CollectInfo, LevelLimits::MaxCollect> ObjCollectInfos;
  Ref<Object> ObjScorePanel;
  Ref<Button> ButtonSaveMobile;
  Ref<Button> ButtonPlay;
  Ref<Button> ButtonNewEpisode;
  std::multimap<GoalTarget, Ref<Object>> dicModeSubMenu;  // What is shown only in that mode.

 private:
  void ResetLevelList(int firstGid);
  void ShowLevelChoice(int gid);
  // Asks first when that would drop edits.
  void OpenLevel(int gid);
  void RememberStoredLevel();
  void ShowMoveCount();
  void ShowModeSubMenu();
  bool CheckTestPlay() const;

  // Goes on to `next` only if the server says that it stored the record.
  Owned<const ResPacketSaveGameData*> WhenStored(std::function<void(int mid)> next);
  Owned<> OnSaveFailed();
  void RecvSaveLevelData();
  void RecvReloadCurrentGameData(const ResPacketLoadGameData* reply);
  void RecvReloadCurrentMapData(const ResPacketLoadMapData* reply);
  void SendNewEpisode(int step);

  // The level as last opened or saved, as a save would send it; none until the levels are loaded, before which nothing
  // can be saved anyway.
  std::optional<std::string> storedRecords;
  int unlistedMoveCount = 0;  // The level's moves, when the list would not otherwise offer them.
};

}  // namespace trellway
