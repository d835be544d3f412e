/*
 * Replaces a candy with a rolling effect when it is crushed or moved. TakeCrush picks a side
 * across the blow and passes it to RollTowards, which ControlAssistant calls directly with the
 * player's side.
 */
#include "chips/candy_chip.h"

#include "board/cells/slot.h"
#include "chips/mixes/small_candy_mix_effect.h"
#include "chips/pools/pool_manager.h"
#include "chips/pools/spawn_string_block.h"
#include "engine/random.h"
#include "session/game_main.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

constexpr double kMakeSeconds = 0.58;

Side Across(Side crushDir) {
  switch (crushDir) {
    case Side::Top:
    case Side::Bottom:
      return Random::Range(0, 2) == 0 ? Side::Right : Side::Left;
    case Side::Right:
    case Side::Left:
      return Random::Range(0, 2) == 0 ? Side::Top : Side::Bottom;
    // A crush from no side may send it any of the four straight ways; the sides not listed here
    // are kept as they are.
    case Side::Null:
      return Utils::straightSides.at(Random::Range(0, Utils::straightSides.size()));
    default:
      return crushDir;
  }
}

}  // namespace

void CandyChip::ShowCreateEffect() {
  ShowMakeEffect(SpawnStringBlockType::SmallCandyMake, GameMain::BlockDropDelayTime, kMakeSeconds);
}

void CandyChip::CrushCandyChip() { ReturnToPool(Owner()); }

void CandyChip::RollTowards(Side side) {
  Slot* cell = Cell();
  const Vec3 position = Owner()->Position();
  // The cell and position are read first, because this gives the chip back to its pool.
  CrushCandyChip();
  auto* candy = BombMixEffect::SpawnIn<SmallCandyMixEffect>(cell, SpawnStringBlockType::SmallCandyMixEffect);
  candy->Owner()->SetPosition(position);
  candy->Rolling(side);
}

void CandyChip::TakeCrush(int /*fromCrushId*/, Side crushDir) { RollTowards(Across(crushDir)); }

}  // namespace trellway
