/*
 * Runs the patterns of two bombs as routines that crush cells around the mix's own cell. They
 * share one course: BeginPattern marks the board as busy and gives the blast, the effect plays
 * through a wind-up, the cells are crushed, then matching is allowed again and the centre is hit
 * for its score. The square and the wide sweep then end through Release, while the cross returns
 * itself to the pool.
 */
#include "chips/mixes/bomb_pair_mixes.h"

#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/blast.h"
#include "chips/pools/pool_manager.h"
#include "chips/pools/spawn_string_effect.h"
#include "shell/sound_sfx.h"

namespace trellway {
namespace {

using Effect = SpawnStringEffectType;

// Two cells to each side of the centre make 2 + 1 + 2 = 5 per line, 25 in all.
constexpr int kSquareReach = 2;
constexpr double kSquareEffectSeconds = 1.2;
constexpr double kSquareWindUp = 0.45;
constexpr double kSquareAftermath = 1;

constexpr double kWideEffectSeconds = 1.6;
constexpr double kWideWindUp = 0.3;
constexpr double kWideStepSeconds = 0.05;

constexpr double kCrossEffectSeconds = 1.5;
constexpr double kCrossWindUp = 0.15;
constexpr double kCrossStepSeconds = 0.04;
constexpr double kCrossAftermath = 0.12;

}  // namespace

Routine SimpleSimpleMixEffect::MixEffect() {
  const Blast blast = BeginPattern();
  Object* effect = SpawnStringEffect::Play(Effect::BombBombMixCrush, Owner()->Position(), kSquareEffectSeconds);
  // Both looks use the same sprite and differ only in colour, one for each swapped bomb.
  PaintSpecials(effect, {{SpriteOf(ChipType::SimpleBomb), id}, {SpriteOf(ChipType::SimpleBomb), subId}});
  co_await Seconds(kSquareWindUp);

  SoundSFX::Play(SFXIndex::SimpleSimpleBombMix);
  for (int dy = -kSquareReach; dy <= kSquareReach; ++dy) {
    for (int dx = -kSquareReach; dx <= kSquareReach; ++dx) {
      blast.Crush(blast.centre + BoardPosition(dx, dy), FindRollingDirection(dx, dy));
    }
  }
  co_await Seconds(kSquareAftermath);

  SetMatching(false);
  blast.HitCentre(ScoreType::MixItem3x3to3x3);
  Release();
}

Routine WideSweepMixEffect::MixEffect() {
  const Blast blast = BeginPattern();
  // Without a colour there is nothing to paint the pictures with, so only the effect is left out
  // and the sweep still runs.
  if (HasColor()) {
    Object* effect = SpawnStringEffect::Play(isRow ? Effect::HBombBombMixCrush : Effect::VBombBombMixCrush,
                                             Owner()->Position(), kWideEffectSeconds);
    // `id` belongs to swapped.a and `subId` to swapped.b. For {HBomb, SimpleBomb} the area bomb
    // therefore takes `subId` and the line bomb `id`.
    const bool isAreaFirst = swapped.a == ChipType::SimpleBomb;
    // The area bomb stands first, and the line bomb and the riders of its beams after it.
    PaintSpecials(effect, {{SpriteOf(ChipType::SimpleBomb), isAreaFirst ? id : subId},
                           {SpriteOf(isRow ? ChipType::HBomb : ChipType::VBomb), isAreaFirst ? subId : id}});
  }
  SoundSFX::Play(SFXIndex::HVBombSimpleBombMix);
  co_await Seconds(kWideWindUp);

  const SweepLine line = isRow ? kRowSweep : kColumnSweep;
  // Counting the board's full length lets the sweep reach the far edge even from a cell at the
  // near one. Steps that fall outside on the shorter side are still handed to Crush.
  for (int step = 0; step < (isRow ? BoardManager::width : BoardManager::height); ++step) {
    for (const int lane : {-1, 0, 1}) {
      const BoardPosition aside = isRow ? BoardPosition(0, lane) : BoardPosition(lane, 0);
      // At step 0 both directions name the same three cells, so only the first one acts, and only
      // on the two beside the centre. The centre itself is left to HitCentre.
      if (step > 0 || lane != 0) blast.Crush(blast.Towards(line.first, step) + aside, line.first);
      if (step > 0) blast.Crush(blast.Towards(line.second, step) + aside, line.second);
    }
    co_await Seconds(kWideStepSeconds);
  }

  SetMatching(false);
  blast.HitCentre(ScoreType::MixItem4x1to3x3);
  Release();
}

Routine HVBombMixEffect::MixEffect() {
  const Blast blast = BeginPattern();
  if (HasColor()) {
    const Effect effect = isCandyMix ? OfColor(Effect::SmallCandyHVMixRemoveRed, id) : Effect::HVBombMixCrush;
    Object* shown = SpawnStringEffect::Play(effect, Owner()->Position(), kCrossEffectSeconds);
    PaintSpecials(shown, {{SpriteOf(swapped.a), id}, {SpriteOf(swapped.b), subId}});
  }
  SoundSFX::Play(SFXIndex::HVBombMix);
  // Taken before ParentRemove, because the cell is needed at the end to undo the pause made here.
  const Ref<Slot> cell = Cell();
  cell->PauseGravity();
  ParentRemove();
  co_await Seconds(kCrossWindUp);

  // Both sweeps are started before either is awaited, so they run side by side and the wait lasts
  // as long as the longer one.
  const RoutineHandle row = StartRoutine(RemoveHLine(blast));
  const RoutineHandle column = StartRoutine(RemoveVLine(blast));
  co_await row;
  co_await column;
  co_await Seconds(kCrossAftermath);

  SetMatching(false);
  blast.HitCentre(ScoreType::MixItem4x1to4x1);
  destroingLock = false;
  cell->ResumeGravity();
  ReturnToPool(Owner());
}

Routine HVBombMixEffect::Sweep(Blast blast, SweepLine line) {
  // Begins next to the centre, which HitCentre handles. A side that runs out first does not stop
  // the other: the loop ends at the first step where neither Crush reports a hit.
  for (int step = 1;; ++step) {
    const bool hitFirst = blast.Crush(blast.Towards(line.first, step), line.first);
    const bool hitSecond = blast.Crush(blast.Towards(line.second, step), line.second);
    if (!hitFirst && !hitSecond) break;
    co_await Seconds(kCrossStepSeconds);
  }
}

}  // namespace trellway
