// Fills one cell of a sub-board from its cell string: a base token and further tokens, joined by colons.
#pragma once

#include <string_view>

#include "level/board_position.h"

namespace trellway {

class MapBoardData;

// Throws LevelFormatError for a string that breaks the grammar.
void ReadCell(MapBoardData& board, BoardPosition cell, std::string_view text);

}  // namespace trellway
