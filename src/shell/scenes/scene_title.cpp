#include "shell/scenes/scene_title.h"

#include <fmt/core.h>

#include "engine/ui/text.h"
#include "shell/scenes/scene_control_manager.h"

namespace trellway {

void SceneTitle::Start() {
  TextVersion->SetText(VersionLabel());
  SceneControlManager::Instance()->LoadScene(SceneType::Lobby, SceneChangeEffect::None);
}

std::string VersionLabel() {
  // WIRE(data): GlobalSetting::ConfigData's AppVersion, BuildNumber::GetJenkinsBuildVersion(), GetGitLashHash().
  return fmt::format("Ver : {}-{}.{}", "", "", "");
}

}  // namespace trellway
