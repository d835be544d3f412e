/*
 * Gives the editor its landscape screen and frame rate whenever the scene is enabled, and turns
 * the screen back to portrait once the scene is hidden. Enabling also ends a test play, which is
 * why that work sits apart from the setup in Start.
 */
#include "editor/scene_map_tool.h"

#include "editor/map_tool_manager.h"
#include "editor/panels/map_tool_top_menu.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "platform/audio/sound_manager.h"
#include "platform/services/debug_console.h"
#include "services/global_setting.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/ui_manager.h"

namespace trellway {

void SceneMapTool::OnEnable() {
  Screen::SetSize(kScreen);
  Time::SetTargetFrameRate(GlobalSetting::FPS);
  // Only now has the game scene gone, with every routine that could still touch the level.
  if (auto* editor = MapToolManager::Existing()) editor->EndTestGamePlay();
}

// The loading overlay is hidden last, so it covers the configuration load and the menu refresh.
void SceneMapTool::Start() {
  GlobalSetting::LoadConfigData();
  SceneControlManager::Instance()->SetFirstMapToolSet(this);
  DebugConsole().Start();
  MapToolManager::Instance()->topMenu->RefreshSaveAndPlayButtonInteractive();
  UIManager::Instance()->HideLoading();
}

Routine SceneMapTool::OnSceneShow() {
  Sound().StopMusic();
  Sound().StopEffects();
  UIManager::Instance()->HideCoinCurrentMenuLayer();
  co_await NextFrame();
}

void SceneMapTool::OnSceneHideEnd() { Screen::SetSize(Screen::kPortrait); }

}  // namespace trellway
