/*
 * Gives the chip its colour, number and sprite, and on its crush activates the next number before
 * counting this one as collected.
 */
#include "chips/number_chocolate_chip.h"

#include "chips/pools/pool_manager.h"
#include "session/game_main.h"

namespace trellway {
namespace {
constexpr double kCrushSeconds = 0.1;
}  // namespace

void NumberChocolateChip::Initialize(int color, int number) {
  id = colorID = color;
  inOrder = number;
  // With nine numbers to a colour, colour 2 and number 3 take sprite 2 * 9 + 3 - 1 = 20.
  spriteRenderer->sprite = activeBlockSprites.at(color * kNumbers + number - 1);
}

Routine NumberChocolateChip::DestroyChipFunction() {
  BeginCrush();
  co_await Seconds(kCrushSeconds);
  GameMain::main->ActiveNumberChocolate(inOrder + 1);
  GameMain::main->DecreaseCollect(CollectBlockType::NumberChocolate, true);
  ReturnToPool(Owner());
}

}  // namespace trellway
