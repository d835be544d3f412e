// The bot's judgement: every legal move on the board, with a guess at how far it brings the level's goals.
#pragma once

#include <vector>

#include "level/board_position.h"

namespace trellway {

struct RatedMove {
  BoardPosition from;
  BoardPosition to;
  double rating = 0;
};

// It looks one move ahead and knows nothing of cascades, much like a casual player.
std::vector<RatedMove> RateMoves();

}  // namespace trellway
