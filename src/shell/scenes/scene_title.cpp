/*
 * Writes the version label, then asks for the lobby without a fade, so no cover is drawn over the
 * title.
 */
#include "shell/scenes/scene_title.h"

#include "engine/ui/text.h"
#include "services/build_number.h"
#include "shell/scenes/scene_control_manager.h"

namespace trellway {

void SceneTitle::Start() {
  TextVersion->SetText(BuildNumber::VersionLabel());
  SceneControlManager::Instance()->LoadScene(SceneType::Lobby, SceneChangeEffect::None);
}

}  // namespace trellway
