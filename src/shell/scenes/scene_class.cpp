/*
 * Makes a scene's root current as it wakes, and by default holds its reveal back for one frame.
 */
#include "shell/scenes/scene_class.h"

#include "shell/scenes/scene_control_manager.h"

namespace trellway {

void SceneClass::Awake() { SceneControlManager::Instance()->CurrentScene = this; }

Routine SceneClass::OnSceneShow() { co_await NextFrame(); }

}  // namespace trellway
