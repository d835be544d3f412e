// Makes levels that mix every token of the level format at random. They are well formed, but seldom fair.
#pragma once

#include <string>

#include "soak/dice.h"

namespace trellway {

constexpr int kRandomLevelNumber = 1;

// The text {"game":[...],"map":[...]} of one level.
std::string RandomLevel(Dice& dice);

}  // namespace trellway
