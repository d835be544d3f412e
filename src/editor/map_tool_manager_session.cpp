// Loading every level from the server, and keeping the edited one safe from a test play.
#include "data/net/net_requests.h"
#include "editor/map_tool_manager.h"
#include "editor/map_tool_support.h"
#include "editor/panels/map_tool_top_menu.h"
#include "engine/scene/world.h"
#include "level/read_back.h"
#include "shell/popups/popup_manager.h"
#include "shell/ui_manager.h"

namespace trellway {
namespace {

void ReportLoadFailure() { ShowEditorError("The levels could not be loaded (Network)"); }

}  // namespace

void MapToolManager::WaitLoadData() {
  UIManager::Instance()->ShowLoading();
  NetRequestLoadGameData::Request({this, [this](const ResPacketLoadGameData* reply) { RecvGameData(reply); }},
                                  {this, ReportLoadFailure});
}

void MapToolManager::RecvGameData(const ResPacketLoadGameData* reply) {
  if (!reply || !reply->game) return ReportLoadFailure();
  // The store takes both tables or neither: levels without their boards would all look lost.
  const auto onMaps = [this, levels = *reply->game](const ResPacketLoadMapData* maps) { RecvMapData(levels, maps); };
  NetRequestLoadMapData::Request({this, onMaps}, {this, ReportLoadFailure});
}

void MapToolManager::RecvMapData(const std::vector<PacketGameLevelData>& levels, const ResPacketLoadMapData* reply) {
  if (!reply || !reply->map) return ReportLoadFailure();
  MapData::ReceiveServerGameData(levels);
  MapData::ReceiveServerMapData(*reply->map);
  hasLoadedLevels = true;
  UIManager::Instance()->HideLoading();

  topMenu->ResetEpisodeList(MapData::MaxEpisode());
  // A new episode loads every level again, and leaves the one in view as the designer had it.
  if (topMenu->HasUnsavedEdits()) return topMenu->KeepLevel();
  if (CurrentSelectEpisodeIndex >= MapData::MaxEpisode()) {
    PopupManager::Instance()->OpenCommonPopup(PopupType::PopupCommonInfo, "Error",
                                              "해당 에피소드가 없어 1 에피소드로 이동합니다.");
    CurrentSelectEpisodeIndex = CurrentSelectLevelIndex = 0;
  }
  topMenu->ChangeLevel(MapToolTopMenu::GidAt(CurrentSelectEpisodeIndex, CurrentSelectLevelIndex));
}

bool MapToolManager::InitTestGamePlay() {
  try {
    MapData played = ReadBack(*MapData::main);
    played.currentBoardDataIndex = MapData::main->currentBoardDataIndex;
    if (!HasSubBoards(played.target)) played.SetCurrentOneMap();
    levelBeforeTestPlay = std::exchange(*MapData::main, std::move(played));
    return true;
  } catch (const LevelFormatError& error) {
    ShowEditorError(error.what());
    return false;
  }
}

bool MapToolManager::MayClose() {
  const MapData& edited = levelBeforeTestPlay ? *levelBeforeTestPlay : *MapData::main;
  if (!topMenu->HasUnsavedEdits(edited)) return true;
  if (closeQuestion && closeQuestion->IsActive()) return false;  // A second click does not ask twice.
  // Another question would stand in the way of this one; closing the window answers it.
  PopupManager::Instance()->CloseAllPopup();
  const Popup* question = topMenu->AskToDropEdits(edited, {this, [] { World::Current().RequestQuit(); }});
  closeQuestion = question ? question->Owner() : nullptr;
  return false;
}

void MapToolManager::OnLevelSaved() {
  if (!closeQuestion || !closeQuestion->IsActive() || !MayClose()) return;
  // The window was closed while the save ran: there is nothing left to drop, so it closes as asked.
  PopupManager::Instance()->CloseAllPopup();
  World::Current().RequestQuit();
}

void MapToolManager::EndTestGamePlay() {
  if (levelBeforeTestPlay) MapData::main = *std::exchange(levelBeforeTestPlay, std::nullopt);
}

}  // namespace trellway
