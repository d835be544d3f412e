#include "editor/scene_level_test_tool.h"

#include <charconv>

#include "data/game_data_load_manager.h"
#include "shell/ui_manager.h"
#include "shell/util/text.h"
#include "shell/util/utils.h"

namespace trellway {

void SceneLevelTestToolStart::Start() {
  TestPlayCount = 1;
  progressText = ObjDoingLevelTestText;
}

void SceneLevelTestToolStart::OnPressTestStart() {
  if (*TestStartLevel <= 0 || *TestEndLevel < *TestStartLevel || !(*TestTimeScale > 0)) return;
  TestStartUnixTime = Utils::ConvertToTimestampDouble(Clock::UtcNow());
  UIManager::Instance()->ShowLoading();
  GameDataLoadManager::Instance()->StartLoadData();
}

void SceneLevelTestToolStart::OnValueChangedInputStartLevel(std::string_view text) {
  TestStartLevel = ParseInt(text).value_or(*TestStartLevel);
}

void SceneLevelTestToolStart::OnValueChangedInputEndLevel(std::string_view text) {
  TestEndLevel = ParseInt(text).value_or(*TestEndLevel);
}

void SceneLevelTestToolStart::OnValueChangedInputTimeScale(std::string_view text) {
  float scale = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), scale);
  if (error == std::errc() && end == text.end()) TestTimeScale = scale;
}

}  // namespace trellway
