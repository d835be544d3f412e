// GlobalSetting: the settings of the whole app.
#pragma once

namespace trellway {

class GlobalSetting {
 public:
  // Frames a second while something moves, and while the game waits for the player.
  static constexpr int FPS = 50;
  static constexpr int LOW_FPS = 30;
};

}  // namespace trellway
