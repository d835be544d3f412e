// Dice: the soak's own seeded choices.
#pragma once

#include <initializer_list>
#include <iterator>

#include "engine/random.h"

namespace trellway {

class Dice : public RandomSource {
 public:
  using RandomSource::RandomSource;

  // Range leaves out its upper end, so 0 never succeeds and 100 always does.
  bool Percent(int chance) { return Range(0, 100) < chance; }
  // Both ends included.
  int From(int least, int most) { return Range(least, most + 1); }

  template <class Choices>
  auto Pick(const Choices& choices) {
    // Returns a copy; the choices must not be empty.
    return *std::next(std::begin(choices), Range(0, static_cast<int>(std::size(choices))));
  }
  template <class T>
  T Pick(std::initializer_list<T> choices) {
    // The explicit type selects the overload above; a plain Pick(choices) would call itself
    // without end.
    return Pick<std::initializer_list<T>>(choices);
  }
};

}  // namespace trellway
