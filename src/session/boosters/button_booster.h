// ButtonBooster: turns the one template of the HUD's booster buttons into the button of a given kind.
#pragma once

#include "data/booster_type.h"
#include "engine/scene/component.h"

namespace trellway {

class Booster;

class ButtonBooster : public Component {
 public:
  void ForceStart(BoosterType type) { AddBoosterComponent(type); }
  // A kind that has no place in the bar gives a hammer.
  void AddBoosterComponent(BoosterType type);
  // The press of the button.
  void UseBoosterInterface();

  Ref<Booster> booster;
};

}  // namespace trellway
