// The root of the first scene: it starts the app's loads and moves on to the lobby without waiting for them.
#pragma once

#include "shell/scenes/scene_class.h"

namespace trellway {

class SceneFirstLoad : public SceneClass {
 public:
  void Start() override;
};

}  // namespace trellway
