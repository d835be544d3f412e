// The roots of the level test tool's scenes. Its settings screen only records them and starts the table load.
#pragma once

#include <string_view>

#include "engine/per_run.h"
#include "shell/scenes/scene_class.h"

namespace trellway {

class SceneLevelTestTool : public SceneClass {};

class SceneLevelTestToolStart : public SceneClass {
 public:
  void Start() override;
  void OnPressTestStart();
  void OnValueChangedInputStartLevel(std::string_view text);
  void OnValueChangedInputEndLevel(std::string_view text);
  void OnValueChangedInputTimeScale(std::string_view text);

  static inline PerRun<int> TestStartLevel{1};
  static inline PerRun<int> TestEndLevel{100};
  static inline PerRun<float> TestTimeScale{3};
  static inline PerRun<int> TestPlayCount{1};
  static inline PerRun<float> TestStartUnixTime;
  static inline Ref<Object> progressText;

  Ref<Object> ObjDoingLevelTestText;
};

}  // namespace trellway
