/*
 * Shows a line bomb's entrance, and clears its row or column when it is crushed. The board counts
 * as matching while two arms run outwards from the bomb's cell, one cell per step; the bomb's own
 * cell comes last, and then the chip goes back to its pool.
 */
#include "chips/line_bomb.h"

#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/blast.h"
#include "chips/pools/pool_manager.h"
#include "chips/pools/spawn_string_block.h"
#include "chips/pools/spawn_string_effect.h"
#include "session/game_main.h"
#include "shell/sound_sfx.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

constexpr double kMakeSeconds = 0.45;
constexpr double kWindUpSeconds = 0.2;
constexpr double kStepSeconds = 0.04;
constexpr double kEffectSeconds = 1.2;

}  // namespace

void LineBomb::ShowCreateEffect() {
  const auto red =
      chipType == ChipType::HBomb ? SpawnStringBlockType::HBombMakeRed : SpawnStringBlockType::VBombMakeRed;
  ShowMakeEffect(OfColor(red, id), GameMain::BlockDropDelayTime, kMakeSeconds);
}

Routine LineBomb::DestroyChipFunction() {
  const bool isRow = chipType == ChipType::HBomb;
  BeginCrush();
  // Built before ParentRemove, after which Cell() gives null.
  const Blast blast(Cell(), id);
  SoundSFX::PlayCap(SFXIndex::BoosterRocket);
  Utils::DisableAllSpriteRenderer(Owner());
  if (HasColor()) {
    const auto red = isRow ? SpawnStringEffectType::HBombCrushRed : SpawnStringEffectType::VBombCrushRed;
    SpawnStringEffect::Play(OfColor(red, id), Owner()->Position(), kEffectSeconds);
    co_await Seconds(kWindUpSeconds);
  }
  ParentRemove();

  // Each arm picks up jelly on its own.
  const SweepLine line = isRow ? kRowSweep : kColumnSweep;
  std::array arms{std::pair{line.first, blast}, std::pair{line.second, blast}};
  // Counts across the whole board, so a bomb at one end still reaches the other; a width of 9
  // gives 8 steps, 0.32 seconds.
  for (int step = 1; step < (isRow ? BoardManager::width : BoardManager::height); ++step) {
    for (auto& [side, arm] : arms) {
      arm.PickUpJelly(arm.Towards(side, step));
      arm.Crush(arm.Towards(side, step), side);
    }
    co_await Seconds(kStepSeconds);
  }

  SetMatching(false);
  // A bomb set off past its own block leaves its cell out while a block stands there.
  if (!sparesOwnBlock || !BoardManager::main->GetBlock(blast.centre.x, blast.centre.y)) {
    blast.HitCentre(ScoreType::CrushItem4x1);
  }
  ReturnToPool(Owner());
}

}  // namespace trellway
