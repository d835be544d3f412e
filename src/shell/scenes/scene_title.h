// The root of a title scene: it shows the version and moves on to the lobby.
#pragma once

#include <string>

#include "shell/scenes/scene_class.h"

namespace trellway {

class Text;

class SceneTitle : public SceneClass {
 public:
  void Start() override;

  Ref<Text> TextVersion;
};

// "Ver : 1.2.3-45.abcdef": the app's version, the build number and the source hash.
std::string VersionLabel();

}  // namespace trellway
