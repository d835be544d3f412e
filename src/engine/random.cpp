/*
 * Steps a 64-bit state through a mixing function and shapes the results into ranges and fractions,
 * for two sources that Seed sets from one number.
 */
#include "engine/random.h"

namespace trellway {
namespace {

RandomSource playSource;
RandomSource looksSource;

}  // namespace

// SplitMix64.
std::uint64_t RandomSource::Next() {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // Taken in 64 bits, since max - min can overflow an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

// Keeps the top 53 bits, which a double holds exactly, so rounding cannot reach 1.
double RandomSource::Value() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

void Random::Seed(std::uint64_t seed) {
  RandomSource seeds(seed);
  playSource = RandomSource(seeds.Next());
  looksSource = RandomSource(seeds.Next());
}

RandomSource& Random::Play() { return playSource; }

RandomSource& Random::Looks() { return looksSource; }

}  // namespace trellway
