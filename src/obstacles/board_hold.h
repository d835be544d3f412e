// BoardHold: keeps input, matching and gravity still while the board takes its own turn.
#pragma once

#include <string_view>

#include "engine/scene/ref.h"
#include "session/busy_hold.h"

namespace trellway {

class GameMain;

// Holds may overlap; play goes on when the last is released. Each locks the drops under its name, so that a board
// that stays still says who keeps it so.
class BoardHold {
 public:
  enum class Kind {
    Acting,  // The board still counts as idle, so other obstacles may begin meanwhile.
    Moving,  // Counted in GameMain's `animate`.
  };

  // Holds nothing while no level is being played.
  BoardHold(Kind kind, std::string_view name);
  BoardHold(const BoardHold&) = delete;
  BoardHold& operator=(const BoardHold&) = delete;
  // A routine that is stopped, as when its block goes with an old sub-board, must not leave play held for good.
  ~BoardHold() { Drop(); }

  void Release();

 private:
  void Drop();

  Ref<GameMain> game;
  BusyHold moving;
  BusyHold drops;
};

}  // namespace trellway
