// Weighted draws as lists: each index is listed as often as its weight says, and a draw picks one entry.
#pragma once

#include <span>
#include <vector>

namespace trellway {

// A negative weight counts as 0. Each of the three throws LevelFormatError for weights too large to list.
int PickListLength(std::span<const int> weights);

// Chips must have a colour to draw, so weights that are all 0 throw as well.
void CheckColorWeights(std::span<const int> weights);

std::vector<int> GenerateRandomList(std::span<const int> weights);

// Draws from the source for play.
int PickFrom(std::span<const int> list);

}  // namespace trellway
