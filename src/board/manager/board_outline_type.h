// The pieces of the board's frame, one for each way that cells can meet at a grid corner.
#pragma once

#include "engine/math.h"

namespace trellway {

// Round pieces go round the outside of a cell, plain corners round a hole, and the Edge ones suit the digging mode.
enum class BoardOutlineType {
  Null = -1,
  LT,
  RoundLT,
  RT,
  RoundRT,
  LB,
  RoundLB,
  RB,
  RoundRB,
  HT,
  HB,
  VL,
  VR,
  LT_RB,
  RT_LB,
  LT_Edge,
  RT_Edge,
  LB_Edge,
  RB_Edge,
  Max,
};

// From the grid corner to where a piece of that type is put.
Vec2 OutlineOffset(BoardOutlineType type);

}  // namespace trellway
