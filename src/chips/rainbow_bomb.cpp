/*
 * Shows the rainbow bomb's make effect and, when the bomb is crushed, hides the chip and leaves
 * the rest to a BombMixEffect spawned in its cell.
 */
#include "chips/rainbow_bomb.h"

#include "board/cells/slot.h"
#include "chips/mixes/bomb_mix_effect.h"
#include "chips/pools/spawn_string_block.h"
#include "session/game_main.h"

namespace trellway {
namespace {
constexpr double kMakeSeconds = 0.7;
}  // namespace

void RainbowBomb::ShowCreateEffect() {
  ShowMakeEffect(SpawnStringBlockType::RainbowBombMake, GameMain::BlockDropDelayTime, kMakeSeconds);
}

void RainbowBomb::TakeCrush(int fromCrushId, Side /*crushDir*/) {
  Slot* cell = Cell();
  HideChip(true);
  auto* mix = BombMixEffect::SpawnIn(cell, SpawnStringBlockType::RainbowChipMixEffect);
  // Set before StartMixEffect, so the mix already has its target when it starts.
  mix->targetId = fromCrushId;
  mix->StartMixEffect();
}

}  // namespace trellway
