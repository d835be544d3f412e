// One counter for each kind of collect goal.
#pragma once

#include <array>
#include <cstddef>

#include "level/kinds/collect_block_type.h"

namespace trellway {

// Holds a fixed array indexed by goal kind, so `at` throws for a kind whose value is not below
// `Max`, and `Total` sums the counts over all kinds.
struct GoalCounts : std::array<int, static_cast<std::size_t>(CollectBlockType::Max)> {
  int& operator[](CollectBlockType type) { return at(static_cast<std::size_t>(type)); }
  int operator[](CollectBlockType type) const { return at(static_cast<std::size_t>(type)); }

  int Total() const {
    int total = 0;
    for (const int count : *this) total += count;
    return total;
  }
};

}  // namespace trellway
