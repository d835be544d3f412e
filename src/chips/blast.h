// Blast: the crush that a special or a mix deals to the cells around the one it went off in.
#pragma once

#include "board/score_manager.h"
#include "level/board_position.h"
#include "level/kinds/side.h"

namespace trellway {

class Slot;

// The two ways along a line, in the order a sweep takes them.
struct SweepLine {
  Side first;
  Side second;
};

constexpr SweepLine kRowSweep{Side::Left, Side::Right};
constexpr SweepLine kColumnSweep{Side::Top, Side::Bottom};

// The way a blast travels at that offset: along the longer axis, by chance on a diagonal, and Null in the middle.
Side FindRollingDirection(int x, int y);

// A plain value, so that it outlasts a bomb that has gone back to its pool.
struct Blast {
  // It paints jelly if that cell is painted.
  Blast(const Slot* cell, int colorId, int otherColorId = -1);

  // The cell that many steps from the centre.
  BoardPosition Towards(Side side, int steps) const;
  // From a painted cell on, the blast paints too.
  void PickUpJelly(BoardPosition cell);
  // False, with nothing done, for a position off the board.
  bool Crush(BoardPosition cell, Side direction = Side::Null) const;
  // One more hit on the centre's block and floor, which leaves its chip alone and scores nothing.
  void HitCentre(ScoreType finishType) const;

  BoardPosition centre;
  int fromCrushId;
  int subId;
  bool paintsJelly;
  ScoreType scoreType = ScoreType::ChipCrushByItemBlock;
};

// Jolts the main camera.
void ShakeBoard(double seconds, double strength);

}  // namespace trellway
