/*
 * Runs the start-up as a chain in which each reply starts the next step: tables, sign-in, cloud
 * save, lobby. The loading screen goes up at the start and comes down just before the lobby loads.
 */
#include "data/game_data_load_for_fb_manager.h"

#include "data/game_data_load_manager.h"
#include "data/net/net_requests.h"
#include "data/player_data_manager.h"
#include "data/server_data_table.h"
#include "services/social/facebook_manager.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/ui_manager.h"

namespace trellway {
namespace {

// The inner quotes are part of the value that is sent.
constexpr char kTableList[] = "\"coin, game, map, option, item\"";
constexpr double kRetrySeconds = 1;

}  // namespace

void GameDataLoadForFBManager::StartLoadData() {
  UIManager::Instance()->ShowLoading();
  LoadNetworkTable();
}

void GameDataLoadForFBManager::LoadNetworkTable() {
  NetRequestLoadGameTable::Request(
      {this, [this](const ResPacketLoadGameTable* res) { WaitNetworkLoadSpecCommonTable(res); }}, kTableList);
}

void GameDataLoadForFBManager::WaitNetworkLoadSpecCommonTable(const ResPacketLoadGameTable* res) {
  ServerDataTable::Instance()->SetTable(res);
  PlayerDataManager::Instance()->AdvanceToNewLevel();
  StartRoutine(LoadUserDataOnceSignedIn());
}

// Checks once a frame and has no time limit, so the chain rests here until the player signs in.
Routine GameDataLoadForFBManager::LoadUserDataOnceSignedIn() {
  while (!FacebookManager::Instance()->IsLogin) co_await NextFrame();
  LoadUserData();
}

void GameDataLoadForFBManager::LoadUserData() {
  NetRequestLoadUserData::Request({this, [this](const ResPacketLoadUserData* res) { WaitNetworkLoadUserData(res); }});
}

void GameDataLoadForFBManager::WaitNetworkLoadUserData(const ResPacketLoadUserData* res) {
  // A reply without a save is asked for again after a second, with no limit on the tries. The
  // lobby is therefore not entered from here until a save has been loaded.
  if (!res || !res->f_USER_DATA) {
    CallLater(kRetrySeconds, [this] { LoadUserData(); });
    return;
  }
  res->f_USER_DATA->LoadData();
  MoveToLobbyScene();
}

void GameDataLoadForFBManager::MoveToLobbyScene() {
  UIManager::Instance()->HideLoading();
  GameDataLoadManager::RecordLogin();
  PlayerDataManager::SetSessionStartDateTimeString();
  SceneControlManager::Instance()->LoadScene(SceneType::Lobby);
}

}  // namespace trellway
