// The row of tabs beside the canvas.
#pragma once

#include "engine/ui/button.h"

namespace trellway {

class MapToolMainMenu : public Component {
 public:
  enum class MenuType { Drop, Slot, Direction, Block, Obstacle, Mode, Collect };

  void Start() override { firstOnTabMenu->SetOn(true); }

  Ref<Toggle> firstOnTabMenu;
};

}  // namespace trellway
