// What the level folder itself needs to know about codes, beyond the code functions of MapData.
#pragma once

#include <string_view>

#include "level/kinds/chip_type.h"
#include "level/kinds/powerup.h"

namespace trellway {

// The letter after the "D" of a drop token, by DropDirection.
constexpr std::string_view kDropDirectionLetters = "DRLU";

// The special that a chip code's last letter names; None for any other letter.
Powerup PowerupOfSuffix(char letter);

// Whether chips of this kind come in the six colours.
bool IsColoredKind(ChipType type);

}  // namespace trellway
