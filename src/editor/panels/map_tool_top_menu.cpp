/*
 * Chooses which level is edited and shows and changes its header. Every switch of level ends in
 * `ChangeLevel`, which replaces `MapData::main`, lets the manager rebuild from it and then takes a
 * snapshot of the level as text. Unsaved edits are found by building that text again and
 * comparing, so edits need not report themselves. `OpenLevel` is the guarded way in, while
 * `ChangeLevel` drops edits without asking.
 */
#include "editor/panels/map_tool_top_menu.h"

#include <ranges>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "editor/map_tool_manager.h"
#include "editor/map_tool_support.h"
#include "level/format/packet_game_level_data.h"
#include "level/format/packet_game_map_data.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/sound_sfx.h"
#include "shell/util/enum_name.h"
#include "shell/util/text.h"

namespace trellway {
namespace {

constexpr int kListedMoves = 50;
// The mode list starts at this value, so a list position and a `GoalTarget` differ by this offset;
// it is subtracted for showing and added back on selection.
constexpr int kFirstMode = static_cast<int>(GoalTarget::NotAssign);

// What stands in for a level that has no record, or none that can be read. Saving it replaces whatever is stored.
MapData BlankLevel(int gid) {
  MapData level;
  level.MapToolReset();
  level.gid = gid;
  level.CurrentMapBoardData()->isNewMap = true;
  const auto record = MapData::dicServerGameData().find(gid);
  // A record that exists but cannot be read is not a new level, so saving the blank one sends an
  // update and not an insert.
  level.isNewLevel = record == MapData::dicServerGameData().end();
  if (!level.isNewLevel) level.receivedServerMapCount = record->second.map_count;
  return level;
}

MapData LevelToEdit(int gid) {
  if (!MapData::dicServerGameData().contains(gid)) return BlankLevel(gid);
  try {
    return MapData(gid);
  } catch (const LevelFormatError& error) {
    ShowEditorError(error.what());
    return BlankLevel(gid);
  }
}

// The text covers the header and each sub-board, numbered from 1 in list order, so adding,
// removing or reordering boards counts as an edit too.
std::string RecordsOf(const MapData& level) {
  nlohmann::json records{{"game", PacketGameLevelData(level)}, {"map", nlohmann::json::array()}};
  for (int mid = 1; const auto& board : level.listBoardData) {
    records["map"].push_back(PacketGameMapData(level.gid, mid++, level.target, *board));
  }
  return records.dump();
}

bool HasBackTile(const MapBoardData& board) {
  return std::ranges::any_of(MapToolManager::Instance()->SlotsInfo,
                             [&](const MapToolSlot& slot) { return board.rockCandyTile[slot.boardPosition] >= 1; });
}

}  // namespace

void MapToolTopMenu::InitUI() {
  std::vector<std::string> modes;
  for (int mode = kFirstMode; mode < static_cast<int>(GoalTarget::Max); ++mode) {
    modes.emplace_back(EnumName(static_cast<GoalTarget>(mode)));
  }
  DropDownGameMode->SetOptions(std::move(modes));
  ResetLevelList(1);
}

void MapToolTopMenu::Reset() {
  const MapData& level = *MapData::main;
  ShowChoice(DropDownGameMode, static_cast<int>(level.target) - kFirstMode);
  ShowMoveCount();
  for (int star = 0; star < MapData::MaxStars; ++star) ShowNumber(InputTextScore[star], level.scorePoint[star]);
  ShowModeSubMenu();
  RefreshSaveAndPlayButtonInteractive();
}

// Moves outside 1 to 50 get an extra last entry. A level with 60 moves shows "60 MOVE" at position
// 50, and `unlistedMoveCount` keeps the 60 so that `OnSelectDropDownMoveCount` can turn that
// position back into it.
void MapToolTopMenu::ShowMoveCount() {
  std::vector<std::string> entries;
  for (int count = 1; count <= kListedMoves; ++count) entries.push_back(fmt::format("{} MOVE", count));
  const int moves = MapData::main->moveCount;
  const bool isListed = moves >= 1 && moves <= kListedMoves;
  if (!isListed) entries.push_back(fmt::format("{} MOVE", unlistedMoveCount = moves));
  DropDownMoveCount->SetOptions(std::move(entries));
  ShowChoice(DropDownMoveCount, isListed ? moves - 1 : kListedMoves);
}

void MapToolTopMenu::ShowModeSubMenu() {
  // All are hidden before any is shown, because one object may be listed under several modes: in a
  // single pass, a later entry could hide what an earlier one had just shown.
  for (Object* subMenu : dicModeSubMenu | std::views::values) subMenu->SetActive(false);
  for (const auto& [mode, subMenu] : dicModeSubMenu) {
    if (mode == MapData::main->target) subMenu->SetActive(true);
  }
}

void MapToolTopMenu::RefreshCollect() {
  for (int index = 0; const MapDataCollectBlock& goal : MapData::main->collectBlocks) {
    const CollectInfo& info = ObjCollectInfos[index++];
    const MapToolIcon* icon = MapToolManager::Instance()->GetBlockSprite(goal.blockType);
    // A goal appears in the bar only if its block has an icon and its count is not 0.
    info.root->SetActive(icon && goal.count != 0);
    ShowIcon(info.ImageCollectBlock, icon);
    info.TextCollectCount->SetText(std::to_string(goal.count));
  }
}

void MapToolTopMenu::RefreshSaveAndPlayButtonInteractive() {
  // Test play needs only a mode, a new episode only the loaded levels, and saving needs both.
  const bool hasMode = MapData::main->target != GoalTarget::NotAssign;
  const bool isLoaded = MapToolManager::Instance()->HasLoadedLevels();
  ButtonSaveMobile->SetInteractable(hasMode && isLoaded);
  ButtonNewEpisode->SetInteractable(isLoaded);
  ButtonPlay->SetInteractable(hasMode);
}

void MapToolTopMenu::ResetEpisodeList(int count) {
  std::vector<std::string> entries;
  for (int episode = 0; episode < count; ++episode) {
    entries.push_back(fmt::format("{} ({}~{})", episode + 1, GidAt(episode, 0), GidAt(episode, kEpisodeLength - 1)));
  }
  DropDownEpisode->SetOptions(std::move(entries));
}

void MapToolTopMenu::ResetLevelList(int firstGid) {
  std::vector<std::string> entries;
  for (int gid = firstGid; gid < firstGid + kEpisodeLength; ++gid) {
    // The X marks a level whose goal is not assigned.
    entries.push_back(fmt::format("LEVEL {}{}", gid, MapData::GetGoalTarget(gid) == GoalTarget::NotAssign ? " X" : ""));
  }
  DropDownLevel->SetOptions(std::move(entries));
}

void MapToolTopMenu::ShowLevelChoice(int gid) {
  MapToolManager* editor = MapToolManager::Instance();
  // Undoes `GidAt`: level numbers start at 1 and list positions at 0, so level 1 is episode 0,
  // position 0.
  editor->CurrentSelectEpisodeIndex = (gid - 1) / kEpisodeLength;
  editor->CurrentSelectLevelIndex = (gid - 1) % kEpisodeLength;
  ShowChoice(DropDownEpisode, editor->CurrentSelectEpisodeIndex);
  // The level list is refilled for the episode before its entry is chosen, since the entries
  // depend on the episode.
  ResetLevelList(GidAt(editor->CurrentSelectEpisodeIndex, 0));
  ShowChoice(DropDownLevel, editor->CurrentSelectLevelIndex);
}

void MapToolTopMenu::ChangeLevel(int gid) {
  ShowLevelChoice(gid);
  MapData::main = LevelToEdit(gid);
  MapToolManager::Instance()->ChangeLevel();
  // Taken last, so that whatever the manager's `ChangeLevel` does to the level is part of the
  // snapshot and not mistaken for an edit.
  RememberStoredLevel();
}

// Takes no new snapshot, so edits made before the reload still count as unsaved.
void MapToolTopMenu::KeepLevel() {
  ShowLevelChoice(MapData::main->gid);
  RefreshSaveAndPlayButtonInteractive();
}

void MapToolTopMenu::OpenLevel(int gid) {
  if (!HasUnsavedEdits()) return ChangeLevel(gid);
  ShowLevelChoice(MapData::main->gid);  // Until the designer says otherwise.
  // A no needs no handling, as the lists already point back at the level being edited. The number
  // is captured by value because the answer comes after this call has returned.
  AskToDropEdits(*MapData::main, {this, [this, gid] { ChangeLevel(gid); }});
}

Popup* MapToolTopMenu::AskToDropEdits(const MapData& level, Owned<> onDrop) {
  return AskEditor("Unsaved edits", fmt::format("Level {} has edits that are not saved. Drop them?", level.gid),
                   std::move(onDrop));
}

void MapToolTopMenu::RememberStoredLevel() { storedRecords = RecordsOf(*MapData::main); }

bool MapToolTopMenu::HasUnsavedEdits(const MapData& level) const {
  // Without a snapshot, before any level was opened, nothing counts as an unsaved edit.
  return storedRecords && RecordsOf(level) != *storedRecords;
}

void MapToolTopMenu::ToggleScoreDetailPanel(bool show) { ObjScorePanel->SetActive(show); }

void MapToolTopMenu::OnSelectDropDownLevel(int level) { OpenLevel(GidAt(DropDownEpisode->Value(), level)); }

void MapToolTopMenu::OnSelectDropDownGameMode(int position) {
  MapData::main->target = static_cast<GoalTarget>(position + kFirstMode);
  // The new mode changes which sub-menu is shown and whether saving and playing are allowed, so
  // the whole bar is redrawn.
  Reset();
  MapToolManager::Instance()->ResetCurrentBoardData();
}

void MapToolTopMenu::OnSelectDropDownMoveCount(int position) {
  // Both move counts are set together, so that they don't drift apart.
  MapData::main->moveCount = MapData::main->orgMoveCount = position < kListedMoves ? position + 1 : unlistedMoveCount;
}

void MapToolTopMenu::OnValueChangedInputScore(int index) {
  int& score = MapData::main->scorePoint.at(index);
  // A text that is no number keeps the old score, which the next line puts back into the field.
  score = ParseInt(InputTextScore[index]->GetText()).value_or(score);
  ShowNumber(InputTextScore[index], score);
}

void MapToolTopMenu::OnPressButtonPrevLevel() { DropDownLevel->SetValue(DropDownLevel->Value() - 1); }

void MapToolTopMenu::OnPressButtonNextLevel() { DropDownLevel->SetValue(DropDownLevel->Value() + 1); }

bool MapToolTopMenu::CheckTestPlay() const {
  const MapData& level = *MapData::main;
  if (level.target != GoalTarget::Trellway) return true;
  // One board without a back tile is enough to refuse: a Trellway level with tiles on two of three
  // boards cannot be test played.
  if (std::ranges::all_of(level.listBoardData, [](const auto& board) { return HasBackTile(*board); })) return true;
  ShowEditorError("0 BackTile");
  return false;
}

void MapToolTopMenu::OnPressButtonGamePlay() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  // The scene changes only if both steps succeed, and the test play is not set up at all when the
  // check fails.
  if (CheckTestPlay() && MapToolManager::Instance()->InitTestGamePlay()) {
    SceneControlManager::Instance()->LoadScene(SceneType::Game);
  }
}

}  // namespace trellway
