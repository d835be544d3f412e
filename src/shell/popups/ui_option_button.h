// The gear button, which opens the settings.
#pragma once

#include "engine/scene/component.h"

namespace trellway {

class UIOptionButton : public Component {
 public:
  enum class OptionMenuType { Lobby, Game };

  explicit UIOptionButton(OptionMenuType optionMenuType = OptionMenuType::Lobby) : optionMenuType(optionMenuType) {}

  void OnPressMainButton();

  OptionMenuType optionMenuType;
};

}  // namespace trellway
