/*
 * Bounds the sum of the weights before a list is built from it, so oversized level data ends in a
 * format error and not in a huge allocation.
 */
#include "level/pick_list.h"

#include <algorithm>
#include <cstdint>

#include "engine/random.h"
#include "level/format/field_text.h"
#include "level/level_limits.h"

namespace trellway {

int PickListLength(std::span<const int> weights) {
  std::int64_t sum = 0;
  // Summed in 64 bits, so that large weights cannot overflow before the check.
  for (int weight : weights) sum += std::max(weight, 0);
  if (sum > LevelLimits::kMaxWeightSum) Malformed("the weights add up to more than {}", LevelLimits::kMaxWeightSum);
  return static_cast<int>(sum);
}

void CheckColorWeights(std::span<const int> weights) {
  if (PickListLength(weights) == 0) Malformed("no colour has a weight above 0");
}

// Weights {2, 0, 1} give the list {0, 0, 2}.
std::vector<int> GenerateRandomList(std::span<const int> weights) {
  std::vector<int> list;
  list.reserve(PickListLength(weights));
  for (int value = 0; value < std::ssize(weights); ++value) list.insert(list.end(), std::max(weights[value], 0), value);
  return list;
}

int PickFrom(std::span<const int> list) {
  if (list.empty()) throw std::logic_error("A draw from a pick list that has not been made yet");
  return list[Random::Range(0, static_cast<int>(list.size()))];
}

}  // namespace trellway
