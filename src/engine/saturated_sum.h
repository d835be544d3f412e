// Sums for counts and balances that must stop at the ends of an int rather than wrap round.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace trellway {

constexpr int SaturatedSum(int value, std::int64_t change) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value + change, Limits::min(), Limits::max()));
}

}  // namespace trellway
