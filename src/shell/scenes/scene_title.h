// The root of a title scene: it shows the version and moves on to the lobby.
#pragma once

#include "shell/scenes/scene_class.h"

namespace trellway {

class Text;

class SceneTitle : public SceneClass {
 public:
  void Start() override;

  Ref<Text> TextVersion;
};

}  // namespace trellway
