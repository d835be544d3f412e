/*
 * Applies the frame rate and configuration, then starts the services, and last of all the data
 * load and the move to the lobby.
 */
#include "shell/scenes/scene_first_load.h"

#include "data/game_data_load_manager.h"
#include "engine/time.h"
#include "meta/ads/ad_network_manager.h"
#include "meta/store/iap_manager.h"
#include "services/global_setting.h"
#include "services/promotion/lu_cross_promotion.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/ui_manager.h"

namespace trellway {

void SceneFirstLoad::Start() {
  Time::SetTargetFrameRate(GlobalSetting::FPS);
  GlobalSetting::LoadConfigData();

  auto* scenes = SceneControlManager::Instance();
  scenes->CurrentScene = this;
  // Awake sets only the scene, not its type. The type is needed too, because LoadSceneAsync
  // recognises the first scene by it and skips the cover.
  scenes->CurrentSceneType = SceneType::FirstLoad;

  LuCrossPromotion::Instance()->LoadData();
  IAPManager::Instance()->InitializeIfNeeded();
  AdNetworkManager::Instance()->AdNetworkInit();
  UIManager::Instance()->HideCoinCurrentMenuLayer();
  GameDataLoadManager::Instance()->StartLoadData();
  GameDataLoadManager::Instance()->MoveToLobbyScene();
}

}  // namespace trellway
