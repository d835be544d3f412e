#include "shell/scenes/scene_first_load.h"

#include "engine/time.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/ui_manager.h"

namespace trellway {

void SceneFirstLoad::Start() {
  // WIRE(data): Time::SetTargetFrameRate(GlobalSetting::FPS); GlobalSetting::LoadConfigData().

  auto* scenes = SceneControlManager::Instance();
  scenes->CurrentScene = this;
  scenes->CurrentSceneType = SceneType::FirstLoad;

  // WIRE(services): LuCrossPromotion::LoadData().
  UIManager::Instance()->HideCoinCurrentMenuLayer();
  // WIRE(data): GameDataLoadManager's StartLoadData(), then its MoveToLobbyScene() in place of the next line.
  scenes->LoadScene(SceneType::Lobby);
}

}  // namespace trellway
