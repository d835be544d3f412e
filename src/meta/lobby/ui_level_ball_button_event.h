// UILevelBallButtonEvent: a level's ball on the map. Its object is named by the level's number.
#pragma once

#include "engine/scene/component.h"

namespace trellway {

class UILevelBallButtonEvent : public Component {
 public:
  // Offers the level in the start popup, if the player has reached it.
  void OnPressLevelBallButton();
  void GameStart() const;

  int level = 1;
};

}  // namespace trellway
