// FallTrail: the cells that a chip has fallen through, so that drop directions which form a ring cannot keep it
// falling for ever.
#pragma once

#include <bitset>

#include "level/board_position.h"
#include "level/level_limits.h"

namespace trellway {

class FallTrail {
 public:
  // A chip that anything but gravity has moved starts a new trail.
  void ResumeAt(BoardPosition cell) {
    if (cell != end) passed.reset();
    end = cell;
  }

  // Records the step, unless it leads back into the trail.
  bool TryStep(BoardPosition from, BoardPosition to) {
    if (passed[IndexOf(to)]) return false;
    passed.set(IndexOf(from));
    end = to;
    return true;
  }

 private:
  static std::size_t IndexOf(BoardPosition cell) { return cell.y * LevelLimits::MaxWidth + cell.x; }

  std::bitset<LevelLimits::MaxWidth * LevelLimits::MaxHeight> passed;
  BoardPosition end;
};

}  // namespace trellway
