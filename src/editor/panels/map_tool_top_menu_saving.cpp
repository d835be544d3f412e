// Saving a level and making an episode: chains of commands, each sent on the reply to the last. A failure stops the
// chain and leaves the edits as they are, so that it can be tried again. A level goes to the server in one command,
// which stores it whole or not at all.
#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/net/net_requests.h"
#include "editor/map_tool_manager.h"
#include "editor/map_tool_support.h"
#include "editor/panels/map_tool_main_menu_mode.h"
#include "editor/panels/map_tool_top_menu.h"
#include "level/format/field_text.h"
#include "level/read_back.h"
#include "shell/ui_manager.h"
#include "shell/util/text.h"

namespace trellway {
namespace {

// Asks the server for the level's next free sub-board number.
constexpr int kNewSubBoard = 0;

void ReportGameReloadFailure() { ShowEditorError("Reload game data error (Network)"); }
void ReportMapReloadFailure() { ShowEditorError("Reload map data error (Network)"); }

template <typename Request = ReqPacketSaveGameData>
Request SaveRequestOf(const MapData& level) {
  Request request(level);
  request.type = level.isNewLevel ? "IN" : "UP";
  return request;
}

// Values that the editor takes but that would leave the level unwinnable, or that the game would read as something
// else: a weight below 0 is drawn as a full one and read as none, and a bag's 0 turns as 1.
std::optional<std::string> WhyUnplayable(const MapData& level) {
  if (BringsDown(level.target) && level.keepShowBringDownObjectCount < 1) {
    return fmt::format("Level {}: keep at least 1 basket on the board, not {}", level.gid,
                       level.keepShowBringDownObjectCount);
  }
  const auto& stars = level.scorePoint;
  if (stars[0] < 0 || stars[0] > stars[1] || stars[1] > stars[2]) {
    return fmt::format("Level {}: the star scores {} must be 0 or more and rise from one star to three", level.gid,
                       fmt::join(stars, ", "));
  }
  for (int number = 1; const auto& board : level.listBoardData) {
    const std::string place = fmt::format("Level {}, board {}", level.gid, number++);
    if (std::ranges::any_of(board->dropBlockProb, [](int weight) { return weight < 0; })) {
      return fmt::format("{}: the colour weights {} must be 0 or more", place, fmt::join(board->dropBlockProb, ", "));
    }
    for (const auto& [cell, table] : board->dicGeneratorSpecialDropBlock) {
      const auto negative = std::ranges::find_if(table.dropBlocks, [](const auto& entry) { return entry.prob < 0; });
      if (negative != table.dropBlocks.end()) {
        return fmt::format("{}: the special generator at ({}, {}) gives {} a weight of {}; weights must be 0 or more",
                           place, cell.x, cell.y, MapData::GetChipJsonFormat(negative->chipType, negative->chipColor),
                           negative->prob);
      }
    }
    for (int y = 0; y < board->height; ++y) {
      for (int x = 0; x < board->width; ++x) {
        if (board->blocks(x, y) != IBlockType::PastryBag || board->param1(x, y) >= 1) continue;
        return fmt::format("{}: the pastry bag at ({}, {}) must shoot every 1 or more turns, not {}", place, x, y,
                           board->param1(x, y));
      }
    }
  }
  return std::nullopt;
}

}  // namespace

Owned<> MapToolTopMenu::OnSaveFailed() {
  return {this, [] { ShowEditorError("Not saved (Network). Your edits are still here: please try again."); }};
}

Owned<const ResPacketSaveGameData*> MapToolTopMenu::WhenStored(std::function<void(int mid)> next) {
  return {this, [this, next = std::move(next)](const ResPacketSaveGameData* reply) {
            if (!reply || reply->mid.empty()) return OnSaveFailed()();
            next(ParseIntOrZero(reply->mid));
          }};
}

// ---- One level

void MapToolTopMenu::OnPressButtonSaveMobile() {
  AskEditor("Save", "[Mobile] Save ?", {this, [this] { OnPressButtonSave(); }});
}

void MapToolTopMenu::OnPressButtonSave() {
  MapData& level = *MapData::main;
  if (!HasSubBoards(level.target)) {
    level.SetCurrentOneMap();
    level.currentBoardDataIndex = 0;
    MapToolManager::Instance()->mainMenuMode->Reset();
  }
  if (const auto fault = WhyUnplayable(level)) return ShowEditorError("Not saved. " + *fault);
  try {
    ReadBack(level);
  } catch (const LevelFormatError& error) {
    return ShowEditorError(std::string("Not saved. ") + error.what());
  }

  UIManager::Instance()->ShowLoading();
  NetRequestSaveLevelData::Request(SaveRequestOf<ReqPacketSaveLevelData>(level),
                                   WhenStored([this](int) { RecvSaveLevelData(); }), OnSaveFailed());
}

// The server has stored the level whole, its sub-boards numbered from 1 in their order.
void MapToolTopMenu::RecvSaveLevelData() {
  MapData& level = *MapData::main;
  for (const auto& board : level.listBoardData) board->isNewMap = false;
  level.receivedServerMapCount = level.SubMapCount();
  NetRequestLoadGameData::Request(
      level.gid, {this, [this](const ResPacketLoadGameData* reply) { RecvReloadCurrentGameData(reply); }},
      {this, ReportGameReloadFailure});
}

void MapToolTopMenu::RecvReloadCurrentGameData(const ResPacketLoadGameData* reply) {
  MapData& level = *MapData::main;
  level.isNewLevel = false;
  if (!reply || !reply->game || reply->game->empty()) return ReportGameReloadFailure();
  MapData::UpdateServerGameData(level.gid, *reply->game);
  level.receivedServerMapCount = reply->game->front().map_count;
  NetRequestLoadMapData::Request(level.gid,
                                 {this, [this](const ResPacketLoadMapData* maps) { RecvReloadCurrentMapData(maps); }},
                                 {this, ReportMapReloadFailure});
}

void MapToolTopMenu::RecvReloadCurrentMapData(const ResPacketLoadMapData* reply) {
  if (!reply || !reply->map || reply->map->empty()) return ReportMapReloadFailure();
  MapData::UpdateServerMapData(MapData::main->gid, *reply->map);
  RememberStoredLevel();
  UIManager::Instance()->HideLoading();
  ResetLevelList(GidAt(DropDownEpisode->Value(), 0));
  MapToolManager::Instance()->SetMessageLog("MapData Saved");
  MapToolManager::Instance()->OnLevelSaved();
}

// ---- A new episode

void MapToolTopMenu::OnPressButtonNewEpisode() {
  AskEditor("Really?", "Makes 45Level. Proces ?", {this, [this] { OnPressNewEpisodeYes(); }});
}

void MapToolTopMenu::OnPressNewEpisodeYes() {
  UIManager::Instance()->ShowLoading();
  SendNewEpisode(0);
}

// Every level's record, then every level's sub-board.
void MapToolTopMenu::SendNewEpisode(int step) {
  if (step == 2 * kEpisodeLength) return MapToolManager::Instance()->WaitLoadData();

  MapData level;
  level.gid = GidAt(MapData::MaxEpisode(), step % kEpisodeLength);
  level.target = GoalTarget::NotAssign;
  level.isNewLevel = true;
  const auto next = WhenStored([this, step](int) { SendNewEpisode(step + 1); });
  if (step < kEpisodeLength) return NetRequestSaveGameData::Request(SaveRequestOf(level), next, OnSaveFailed());
  level.MapToolReset();
  NetRequestSaveMapData::Request({level.gid, kNewSubBoard, level.target, *level.CurrentMapBoardData()}, next,
                                 OnSaveFailed());
}

}  // namespace trellway
