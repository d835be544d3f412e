// Saving a level and making an episode: chains of commands, each sent on the reply to the last. A failure stops the
// chain and leaves the edits as they are, so that it can be tried again.
#include "data/net/net_requests.h"
#include "editor/map_tool_manager.h"
#include "editor/map_tool_support.h"
#include "editor/panels/map_tool_main_menu_mode.h"
#include "editor/panels/map_tool_top_menu.h"
#include "level/read_back.h"
#include "shell/ui_manager.h"
#include "shell/util/text.h"

namespace trellway {
namespace {

// Asks the server for the level's next free sub-board number.
constexpr int kNewSubBoard = 0;

void ReportGameReloadFailure() { ShowEditorError("Reload game data error (Network)"); }
void ReportMapReloadFailure() { ShowEditorError("Reload map data error (Network)"); }

ReqPacketSaveGameData SaveRequestOf(const MapData& level) {
  ReqPacketSaveGameData request(level);
  request.type = level.isNewLevel ? "IN" : "UP";
  return request;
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
  try {
    ReadBack(level);
  } catch (const LevelFormatError& error) {
    return ShowEditorError(std::string("Not saved. ") + error.what());
  }

  UIManager::Instance()->ShowLoading();
  const auto stillStored = std::ranges::count(level.listBoardData, false, &MapBoardData::isNewMap);
  clearAllMap = stillStored < level.receivedServerMapCount;
  NetRequestSaveGameData::Request(SaveRequestOf(level), WhenStored([this](int) { RecvSaveGameData(); }),
                                  OnSaveFailed());
}

void MapToolTopMenu::RecvSaveGameData() { clearAllMap ? RequestClearAllMapData() : RequestSaveMapData(0); }

void MapToolTopMenu::RequestClearAllMapData() {
  clearAllMap = true;
  for (const auto& board : MapData::main->listBoardData) board->isNewMap = true;
  NetRequestSaveMapData::RequestClearAllMap(ReqPacketClearAllMapData(MapData::main->gid),
                                            WhenStored([this](int) { RequestSaveMapData(0); }), OnSaveFailed());
}

void MapToolTopMenu::RequestSaveMapData(int index) {
  const MapData& level = *MapData::main;
  const MapBoardData& board = *level.listBoardData.at(index);
  NetRequestSaveMapData::Request({level.gid, board.isNewMap ? kNewSubBoard : index + 1, level.target, board},
                                 WhenStored([this, index](int mid) { RecvSaveMapData(index, mid); }), OnSaveFailed());
}

void MapToolTopMenu::RecvSaveMapData(int index, int mid) {
  // A save that was cut short can leave a sub-board behind, which would take the place of a new one.
  if (mid > index + 1 && !clearAllMap) return RequestClearAllMapData();

  MapData& level = *MapData::main;
  level.listBoardData.at(index)->isNewMap = false;
  level.receivedServerMapCount = std::max(level.receivedServerMapCount, index + 1);
  if (index + 1 < level.SubMapCount()) return RequestSaveMapData(index + 1);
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
