/*
 * Backs the settings screen of a level test. The input callbacks write what parses into static
 * per-run settings, and the start button checks those settings, shows the verdict on the label
 * and, if they pass, stamps the start time before it starts the data load.
 */
#include "editor/scene_level_test_tool.h"

#include <charconv>

#include <fmt/format.h>

#include "data/game_data_load_manager.h"
#include "engine/ui/text.h"
#include "shell/ui_manager.h"
#include "shell/util/text.h"
#include "shell/util/utils.h"

namespace trellway {

void SceneLevelTestToolStart::Start() {
  TestPlayCount = 1;
  progressText = ObjDoingLevelTestText;
}

namespace {

// Why the settings cannot start a test, or empty when they can.
std::string WhyNotStarted(int first, int last, float timeScale) {
  if (first <= 0) return fmt::format("Not started: the first level must be 1 or more, not {}.", first);
  if (last < first) return fmt::format("Not started: the last level, {}, comes before the first, {}.", last, first);
  // Written as a negation so that NaN, which std::from_chars reads from the text "nan", is refused
  // too.
  if (!(timeScale > 0)) return fmt::format("Not started: the time scale must be above 0, not {}.", timeScale);
  return "";
}

}  // namespace

void SceneLevelTestToolStart::OnPressTestStart() {
  const std::string why = WhyNotStarted(*TestStartLevel, *TestEndLevel, *TestTimeScale);
  // The label is set even when there is no complaint, as the empty text wipes the message of an
  // earlier refusal.
  if (auto* label = ObjDoingLevelTestText ? ObjDoingLevelTestText->Get<Text>() : nullptr) label->SetText(why);
  if (!why.empty()) return;
  TestStartUnixTime = Utils::ConvertToTimestampDouble(Clock::UtcNow());
  UIManager::Instance()->ShowLoading();
  GameDataLoadManager::Instance()->StartLoadData();
}

void SceneLevelTestToolStart::OnValueChangedInputStartLevel(std::string_view text) {
  // Text that does not parse, such as a half-typed number, leaves the last good value in place.
  TestStartLevel = ParseInt(text).value_or(*TestStartLevel);
}

void SceneLevelTestToolStart::OnValueChangedInputEndLevel(std::string_view text) {
  TestEndLevel = ParseInt(text).value_or(*TestEndLevel);
}

void SceneLevelTestToolStart::OnValueChangedInputTimeScale(std::string_view text) {
  float scale = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), scale);
  // All of the text must be used up: "2.5x" yields 2.5 but stops at the x, so the old scale stays.
  if (error == std::errc() && end == text.end()) TestTimeScale = scale;
}

}  // namespace trellway
