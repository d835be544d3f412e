// Keeps the text on its object showing the player's coins.
#pragma once

#include "engine/scene/component.h"

namespace trellway {

class Text;

class UpdateCoin : public Component {
 public:
  void Awake() override;
  void LateUpdate() override;

 private:
  Ref<Text> text;
};

}  // namespace trellway
