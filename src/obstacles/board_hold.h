// BoardHold: keeps input, matching and gravity still while the board takes its own turn.
#pragma once

#include "engine/scene/ref.h"
#include "session/busy_hold.h"

namespace trellway {

class GameMain;

// Holds may overlap; play goes on when the last is released.
class BoardHold {
 public:
  enum class Kind {
    Acting,  // The board still counts as idle, so other obstacles may begin meanwhile.
    Moving,  // Counted in GameMain's `animate`.
  };

  explicit BoardHold(Kind kind);
  BoardHold(const BoardHold&) = delete;
  BoardHold& operator=(const BoardHold&) = delete;
  // A routine that is stopped, as when its block goes with an old sub-board, must not leave play held for good.
  ~BoardHold() { Drop(); }

  void Release();

 private:
  void Drop();

  Ref<GameMain> game;
  BusyHold moving;
};

}  // namespace trellway
