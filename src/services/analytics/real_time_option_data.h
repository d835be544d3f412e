// Which levels the player is asked to rate, each of them once.
#pragma once

#include <algorithm>
#include <vector>

namespace trellway {

struct RealTimeOptionData {
  // Whether to ask now; the level then counts as rated.
  bool AskLevelRating(int level) {
    const auto holdsLevel = [level](const std::vector<int>& levels) { return std::ranges::count(levels, level) > 0; };
    if (!IsEnableUserLevelRating || !holdsLevel(ListRatingLevel) || holdsLevel(listUserRatedLevel)) return false;
    listUserRatedLevel.push_back(level);
    return true;
  }

  bool IsEnableUserLevelRating = false;
  std::vector<int> ListRatingLevel;
  std::vector<int> listUserRatedLevel;
};

}  // namespace trellway
