// NumberChocolateBlock: a chocolate that nothing hurts, and that becomes a candy when its number is due.
#pragma once

#include <vector>

#include "engine/draw/graphic.h"
#include "obstacles/obstacle.h"

namespace trellway {

class NumberChocolateBlock : public Obstacle {
 public:
  NumberChocolateBlock() : Obstacle({.candyPack = true, .nearSlot = true}) {}

  using Obstacle::Initialize;
  void Initialize(int color, int number);
  void ActiveNumberChocolate(int dueNumber);

  int colorID = 4;
  int inOrder = 1;
  Ref<SpriteRenderer> spriteRenderer;
  std::vector<Sprite> deactiveBlockSprites;  // From number 1.
};

}  // namespace trellway
