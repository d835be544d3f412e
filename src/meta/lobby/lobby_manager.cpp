/*
 * Remembers the app version of the first start, and turns the play button into a direct launch of
 * the player's current level.
 */
#include "meta/lobby/lobby_manager.h"

#include "data/game_data_load_manager.h"
#include "data/player_data_manager.h"
#include "platform/preferences.h"
#include "services/global_setting.h"
#include "session/scene_game.h"
#include "shell/sound_sfx.h"

namespace trellway {
namespace {

constexpr const char* kFirstInstalledVersionKey = "FirstInstalledVersion";

}  // namespace

void LobbyManager::Start() {
  GameDataLoadManager::Instance()->eventRecvLevelData.Add(this, [this] { OnEventRecvLevelData(); });
  // Written only while the key is missing, so a later start under a newer version leaves the first
  // value in place.
  if (!Prefs().HasKey(kFirstInstalledVersionKey)) {
    Prefs().SetString(kFirstInstalledVersionKey, GlobalSetting::ConfigData->AppVersion);
  }
}

void LobbyManager::OnEnable() {
  StopAllRoutines();
  isInit = true;
  isFirstLoad = false;
}

void LobbyManager::OnPressStartLevel() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  SceneGame::PlayLevel(PlayerDataManager::Instance()->CurrentLevelNo);
}

Routine LobbyManager::processStageClearEffect() {
  co_await NextFrame();
  co_await NextFrame();
}

}  // namespace trellway
