// BoardHold: keeps input, matching and gravity still while the board takes its own turn.
#pragma once

#include "engine/ref.h"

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
  // A routine that is stopped, because its level is being left, gives up its hold without starting play again.
  ~BoardHold() { Drop(); }

  void Release();

 private:
  // True when this was the last hold.
  bool Drop();

  Ref<GameMain> game;
  Kind kind;
};

}  // namespace trellway
