// A weighted pick from entries whose proportions add up to 1.
#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/random.h"

namespace trellway {

template <typename T>
struct ProportionValue {
  static ProportionValue Create(double proportion, T value) { return {proportion, std::move(value)}; }

  // Throws std::logic_error when the draw runs past a list that adds up to less than 1.
  static T ChooseByRandom(const std::vector<ProportionValue>& entries) { return Choose(entries, Random::Value()); }

  // The value that a draw in [0, 1) picks.
  static T Choose(const std::vector<ProportionValue>& entries, double draw) {
    constexpr double kRoundingError = 1e-5;  // Shares may have been worked out as floats.
    const ProportionValue* lastPositive = nullptr;
    for (const ProportionValue& entry : entries) {
      if (draw < entry.Proportion) return entry.Value;
      draw -= entry.Proportion;
      if (entry.Proportion > 0) lastPositive = &entry;
    }
    if (lastPositive && draw < kRoundingError) return lastPositive->Value;
    throw std::logic_error("The proportions in the collection do not add up to 1.");
  }

  double Proportion = 0;
  T Value{};
};

}  // namespace trellway
