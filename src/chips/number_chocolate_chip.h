// NumberChocolateChip: a coloured chip with a number, whose crush makes the next number due.
#pragma once

#include <vector>

#include "chips/chip.h"
#include "engine/draw/graphic.h"
#include "level/level_limits.h"

namespace trellway {

class NumberChocolateChip : public Chip {
 public:
  static constexpr int kNumbers = LevelLimits::MaxChocolateOrder;

  NumberChocolateChip() { chipType = ChipType::NumberChocolate; }

  void Initialize(int color, int number);
  Routine DestroyChipFunction() override;

  int colorID = 4;
  int inOrder = 1;
  Ref<SpriteRenderer> spriteRenderer;
  std::vector<Sprite> activeBlockSprites;  // The numbers 1 to 9 of each colour in turn.
};

}  // namespace trellway
