// Components that fit a shared screen to the platform, or to the title of the product family that is being built.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/graphic.h"

namespace trellway {

class ChangeSpriteForIOS : public Component {
 public:
  void Start() override;

  Ref<SpriteGraphic> targetSpriteRenderer;
  Sprite changeSprite;
};

// Hides images in the listed titles.
class UIHider : public Component {
 public:
  void Start() override;

  std::vector<std::string> voskelType;  // Title codes.
  std::vector<Ref<Graphic>> hideTargetObj;
};

// Moves objects in the listed titles.
class UIRepositioner : public Component {
 public:
  struct Shift {
    Ref<Object> target;
    Vec2 diff;
  };

  void Start() override;

  std::vector<std::string> voskelType;
  std::vector<Shift> hideTargetObj;
};

}  // namespace trellway
