// The pieces of the board's frame, one for each way that cells can meet at a grid corner.
#pragma once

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

}  // namespace trellway
