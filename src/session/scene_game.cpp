/*
 * Loads a level's map, switches to the game scene and starts play there. PlayLevel fills
 * MapData::main before it asks for the scene, because OnSceneShow takes no argument and reads the
 * level from there. A level can fail when its map is loaded, or later while the board is built,
 * which shows as a LevelFormatError. Failures met in the game scene go through
 * LeaveUnplayableLevel, so that the message comes after the scene has changed.
 */
#include "session/scene_game.h"

#include "board/manager/board_manager.h"
#include "data/player_data_manager.h"
#include "engine/draw/camera.h"
#include "engine/engine.h"
#include "engine/scene/spawn_pool.h"
#include "engine/screen.h"
#include "level/map_data.h"
#include "meta/ads/ad_network_manager.h"
#include "meta/lobby/episodes.h"
#include "services/global_setting.h"
#include "session/game_main.h"
#include "session/hud/c_panel_game_ui.h"
#include "session/hud/in_game_ui_orientation_portrait.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_control_manager.h"

namespace trellway {

namespace {

constexpr Vec2 kEditorScreen{1900, 900};
constexpr double kEditorZoom = 0.7;

void ReportUnplayable(int gid, std::string_view reason) {
  LogError("Level {} cannot be played: {}", gid, reason);
  PopupManager::Instance()->OpenCommonPopup(PopupType::PopupCommonAlarm, "Error", "Sorry, Map board data is lost");
}

// For a fault that shows only while the board is built. It outlives the game scene.
Routine LeaveUnplayableLevel(int gid, std::string reason) {
  // OnSceneShow may start this while its own scene is still loading, so that load is waited out
  // before another is asked for. The second wait keeps the alarm back until the new scene is there
  // to show it.
  const Ref<SceneControlManager> scenes = SceneControlManager::Instance();
  while (scenes->IsLoadingScene) co_await NextFrame();
  if (GameMain::IsTestPlay()) {
    GameMain::main->BackToMapTool();
  } else {
    scenes->LoadScene(SceneType::Lobby);
  }
  while (scenes->IsLoadingScene) co_await NextFrame();
  ReportUnplayable(gid, reason);
}

void StartLevel() {
  GameMain& game = *GameMain::main;
  if (!GameMain::IsTestPlay()) {
    game.StartProto_2(MapData::main->gid);
    return;
  }
  if (Screen::Size() == kEditorScreen) {
    for (Camera* camera : {Camera::Main(), game.GameEffectCamera.Get()}) {
      // The size is half the visible height: 900 / 2 / 0.7 is about 643 units.
      camera->SetOrthographicSize(kEditorScreen.y / 2 / kEditorZoom);
    }
  }
  game.StartProto();
}

}  // namespace

bool SceneGame::PrepareLevel(int gid) {
  const auto error = MapData::TryLoadMain(gid);
  if (error) ReportUnplayable(gid, *error);
  return !error;
}

void SceneGame::PlayLevel(int gid) {
  auto* scenes = SceneControlManager::Instance();
  const bool isInGame = scenes->CurrentSceneType == SceneType::Game;
  if (const auto error = MapData::TryLoadMain(gid)) {
    // Outside the game there is no broken scene to leave, so the message is enough.
    if (!isInGame) return ReportUnplayable(gid, *error);
    scenes->StartRoutine(LeaveUnplayableLevel(gid, *error));
    return;
  }
  // Noted only after the map has loaded, so a level that fails above does not replace the last one
  // played.
  PlayerDataManager::Instance()->lastPlayedLevel = gid;
  isInGame ? scenes->ReloadGameScene() : scenes->LoadScene(SceneType::Game);
  GameMain::CompleteGameStart();
}

Routine SceneGame::OnSceneShow() {
  Time::SetTargetFrameRate(GlobalSetting::LOW_FPS);
  ObjPoolGamePlaying = Instantiate(PrefabGamePlayingPool);
  ShowEpisodeBackground();
  try {
    StartLevel();
  } catch (const LevelFormatError& error) {
    // The routine takes the reason as a string of its own, since it goes on running after error is
    // gone.
    SceneControlManager::Instance()->StartRoutine(LeaveUnplayableLevel(MapData::main->gid, error.what()));
  }
  AdNetworkManager::Instance()->HideBanner();
  co_await NextFrame();
}

void SceneGame::OnSceneHideStart() {
  CPanelGameUI::Instance()->varPortrait->CreditBoostersInFlight();
  BoardManager::main->RemoveBoard();
  for (const char* name : {"GameEffect", "Blocks"}) {
    if (SpawnPool* pool = SpawnPool::Find(name)) pool->DespawnAll();
  }
}

void SceneGame::OnSceneHideEnd() { Destroy(ObjPoolGamePlaying); }

void SceneGame::ShowEpisodeBackground() {
  const auto episode = static_cast<std::size_t>(EpisodeRowOf(MapData::main->gid));
  // The remainder makes the sprites repeat: with 5 of them, row 7 gets the one at index 2. The
  // list of sprites must not be empty here.
  for (const auto& background : backgrounds)
    background->sprite = episodeBackgrounds[episode % episodeBackgrounds.size()];
}

}  // namespace trellway
