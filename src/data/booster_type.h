// The kinds of booster, and a counter for each kind that the player can own.
#pragma once

#include <array>
#include <cstddef>

namespace trellway {

enum class BoosterType {
  Hammer = 0,
  CandyPack = 1,
  Shuffle = 2,
  HBomb = 3,
  VBomb = 4,
  PrePlusMove = 5,
  PreHBomb = 6,
  PreSimpleBomb = 7,
  Max = 8,  // The kinds from here on are never in stock.
  Move5 = 9,
  Move1 = 10,
  NONE = 11,
};

constexpr int kBoosterKinds = static_cast<int>(BoosterType::Max);

constexpr bool IsStockedBooster(BoosterType type) { return type >= BoosterType::Hammer && type < BoosterType::Max; }

struct BoosterCounts : std::array<int, kBoosterKinds> {
  using std::array<int, kBoosterKinds>::operator[];
  int& operator[](BoosterType type) { return at(static_cast<std::size_t>(type)); }
  int operator[](BoosterType type) const { return at(static_cast<std::size_t>(type)); }
};

}  // namespace trellway
