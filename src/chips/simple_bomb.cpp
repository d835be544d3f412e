/*
 * Blows up the area bomb: its chip leaves the cell first, and a local Blast then crushes the cells
 * around.
 */
#include "chips/simple_bomb.h"

#include "board/cells/slot.h"
#include "chips/blast.h"
#include "chips/pools/pool_manager.h"
#include "chips/pools/spawn_string_block.h"
#include "chips/pools/spawn_string_effect.h"
#include "shell/sound_sfx.h"

namespace trellway {
namespace {

constexpr double kMakeSeconds = 0.5;
constexpr double kEffectSeconds = 1;
constexpr int kReach = 2;

// Each arm picks up jelly on its own.
void CrushArm(Blast arm, Side side, int length) {
  for (int step = 1; step <= length; ++step) {
    const BoardPosition cell = arm.Towards(side, step);
    arm.PickUpJelly(cell);
    arm.Crush(cell, FindRollingDirection(cell.x - arm.centre.x, cell.y - arm.centre.y));
  }
}

// The centre counts 1, the four straight arms 2 each and the four diagonals 1 each: 1 + 8 + 4 = 13
// cells.
void CrushDiamond(const Blast& blast) {
  CrushArm(blast, Side::Null, 1);
  for (const Side side : {Side::Right, Side::Left, Side::Top, Side::Bottom}) CrushArm(blast, side, kReach);
  for (const Side side : {Side::TopRight, Side::BottomRight, Side::TopLeft, Side::BottomLeft}) CrushArm(blast, side, 1);
  blast.HitCentre(ScoreType::CrushItem5x1);
}

}  // namespace

void SimpleBomb::ShowCreateEffect() { ShowMakeEffect(OfColor(SpawnStringBlockType::BombMakeRed, id), 0, kMakeSeconds); }

Routine SimpleBomb::DestroyChipFunction() {
  BeginCrush();
  // Takes the cell and the colour while the chip still has both, because ParentRemove follows.
  const Blast blast(Cell(), id);
  ParentRemove();
  co_await NextFrame();

  SoundSFX::PlayCap(SFXIndex::SimpleBombRemove);
  if (HasColor()) {
    const Vec3 position = Owner()->Position();
    SpawnStringEffect::Play(OfColor(SpawnStringEffectType::BombCrushRed, id), position, kEffectSeconds);
    if (isCandyMix) {
      SpawnStringEffect::Play(OfColor(SpawnStringEffectType::SmallCandyBombMixRemoveRed, id), position, kEffectSeconds);
    }
  }
  ReturnToPool(Owner());
  // The chip is back in the pool by now, so this step works from the local blast alone and must
  // not read members.
  CrushDiamond(blast);
}

}  // namespace trellway
