// The root component of a scene, through which the scene switcher shows and hides it.
#pragma once

#include "engine/scene/component.h"
#include "shell/scenes/scene_type.h"

namespace trellway {

class SceneClass : public Component {
 public:
  // Makes this the current scene.
  void Awake() override;

  // The screen stays covered until this has ended.
  virtual Routine OnSceneShow();
  // The scene is about to be left, and the screen is covered.
  virtual void OnSceneHideStart() {}
  // The last call before the root is deactivated or destroyed.
  virtual void OnSceneHideEnd() {}

  // Leaving the scene only deactivates it, and the next visit shows it again without a load.
  bool DontDestroyAtSceneChange = false;
};

}  // namespace trellway
