/*
 * Gives the block its colour, number and matching sprite, and when its number is due puts a chip
 * with the same colour and number into its cell before vanishing.
 */
#include "obstacles/blocks/number_chocolate_block.h"

#include "board/cells/slot.h"
#include "chips/number_chocolate_chip.h"
#include "chips/pools/spawn_string_block.h"
#include "engine/diagnostics/log.h"

namespace trellway {
namespace {
constexpr double kUnwrapSeconds = 0.8;
}  // namespace

void NumberChocolateBlock::Initialize(int color, int number) {
  Initialize();
  colorID = color;
  // The lower bound keeps inOrder - 1 a valid index: a number of 0 becomes 1 and shows sprite 0.
  inOrder = std::clamp(number, 1, NumberChocolateChip::kNumbers);
  blockType = IBlockType::NumberChocolate_1 + color;
  spriteRenderer->sprite = deactiveBlockSprites.at(inOrder - 1);
}

void NumberChocolateBlock::ActiveNumberChocolate(int dueNumber) {
  if (dueNumber != inOrder || destroying) return;
  Object* candy = SpawnStringBlock::SpawnAt(SpawnStringBlockType::NumberChocolate, Position());
  candy->SetName(fmt::format("NumberChocolate_{}x{}", slot->x, slot->y));
  auto* chip = candy->Get<NumberChocolateChip>();
  chip->Initialize(colorID, inOrder);
  slot->SetChip(chip);
  PlayCrushEffect(kUnwrapSeconds);
  Vanish();
}

}  // namespace trellway
