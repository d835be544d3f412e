// The root of the level editor's scene. It is kept during a test play, and turns the screen as it goes and returns.
#pragma once

#include "engine/math.h"
#include "shell/scenes/scene_class.h"

namespace trellway {

class SceneMapTool : public SceneClass {
 public:
  static constexpr Vec2 kScreen{1600, 900};

  SceneMapTool() { DontDestroyAtSceneChange = true; }

  void OnEnable() override;
  void Start() override;
  Routine OnSceneShow() override;
  void OnSceneHideEnd() override;
};

}  // namespace trellway
