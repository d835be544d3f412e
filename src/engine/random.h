// The two seeded sources of chance: one for play, and one for looks so that decoration never changes play.
#pragma once

#include <cstdint>

namespace trellway {

// Gives the same numbers for a seed on every machine and standard library.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

  std::uint64_t Next();
  // From `min` up to but not including `max`; `min` when that is empty.
  int Range(int min, int max);
  // In [0, 1).
  double Value();
  double Between(double min, double max) { return min + (max - min) * Value(); }

 private:
  std::uint64_t state;
};

// The source for play. It needs no world.
class Random {
 public:
  static void Seed(std::uint64_t seed);
  static int Range(int min, int max) { return Play().Range(min, max); }
  static double Value() { return Play().Value(); }
  static double Between(double min, double max) { return Play().Between(min, max); }

  static RandomSource& Play();
  static RandomSource& Looks();
};

}  // namespace trellway
