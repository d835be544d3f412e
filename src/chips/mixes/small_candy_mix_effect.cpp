/*
 * Rolls the small candy as one routine that looks at the next cell before it moves there. A
 * missing or uncrushable cell ends the roll where the candy is, a pocket takes it in, and another
 * candy chip turns the two into a large candy. Each of these ends goes through StopAt, which
 * records the cell, ends the busy count, bursts the candy and frees the paused cells. Derived
 * mixes change the start, the burst and the ending through the virtual methods.
 */
#include "chips/mixes/small_candy_mix_effect.h"

#include <algorithm>

#include "board/cells/block_interface.h"
#include "board/cells/slot.h"
#include "board/cells/slot_gravity.h"
#include "board/manager/board_manager.h"
#include "chips/blast.h"
#include "chips/candy_chip.h"
#include "chips/mixes/large_candy_mix_effect.h"
#include "chips/pools/pool_manager.h"
#include "chips/pools/spawn_string_block.h"
#include "chips/pools/spawn_string_effect.h"
#include "obstacles/blocks/pocket.h"
#include "session/game_main.h"
#include "shell/sound_sfx.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

// As long as one rolling step, so a cell behind the candy stays shut about until the candy has
// reached the next one.
constexpr double slotDropLockTime = 0.2;
constexpr double kCrushEffectSeconds = 0.6;
constexpr double kMeetingShakeStrength = 3;

}  // namespace

void SmallCandyMixEffect::BeginFromSwap(Side swapDirection, Slot* cell, Slot* from) {
  cell->ResumeGravity();
  from->ResumeGravity();
  CreateMix(swapDirection);
}

Routine SmallCandyMixEffect::WaitCreateMix(double waitTime, Side sideDirection) {
  // The lock is held by this routine's frame, so it also goes if the routine is destroyed during
  // the wait.
  BusyHold dropLock(&GameMain::lockedDrops, "candy mix");
  co_await Seconds(waitTime);
  dropLock.Release();
  Rolling(sideDirection);
}

void SmallCandyMixEffect::Rolling(Side sideDirection) {
  // The cell and the blast are taken before ParentRemove, while the mix still stands in its cell.
  Slot* startSlot = Cell();
  const Blast blast(startSlot, id);
  PauseBehind(startSlot, sideDirection == Side::Top);
  // A block in the starting cell is spared; only a cell without one is crushed.
  if (!startSlot->GetBlock()) blast.Crush(blast.centre);
  ParentRemove();

  ShowRollingCandy(SpawnStringBlockType::SmallCandyRolling, sideDirection);
  AfterRollingObjectCreate();
  SoundSFX::PlayCap(SFXIndex::CandyBombStart);
  rollingSound = SoundSFX::PlayCap(SFXIndex::CandyBombRollingLoop);
  CountRollStart();
  StartRoutine(Roll(blast, sideDirection, startSlot));
}

Routine SmallCandyMixEffect::Roll(Blast blast, Side direction, Ref<Slot> current) {
  // For a diagonal the loop is skipped, and the candy bursts in the cell where it was shown.
  const bool isStraight = std::ranges::count(Utils::straightSides, direction) > 0;
  while (isStraight) {
    const Ref<Slot> next = BoardManager::main->GetNearSlot(current->x, current->y, direction);
    if (!next || !next->canBeCrush) break;

    const BlockInterface* block = next->GetBlock();
    // A candy chip under a block does not count as a meeting; the roll treats that cell like the
    // others.
    if (auto* candy = dynamic_cast<CandyChip*>(next->GetChip()); candy && !block) {
      candy->CrushCandyChip();
      ShakeBoard(RollingMoveDelay, kMeetingShakeStrength);
      co_await ChangeLargeCandy(direction, current, next);
      co_return;
    }
    if (auto* pocket = next->block.As<Pocket>()) {
      pocket->GoalIn(direction);
      StopAt(next);
      co_return;
    }

    co_await RollTo(next->Cell());
    // Jelly is picked up before the crush, so the blast already carries it when it hits this cell.
    blast.PickUpJelly(next->Cell());
    blast.Crush(next->Cell());
    PauseBehind(next, direction == next->GetSideSlotHead());
    current = next;
  }
  SoundSFX::Play(SFXIndex::CandyBombRemove);
  StopAt(current);
}

// Rolling against the fall, the candy would meet the chips that drop into the cells behind it.
void SmallCandyMixEffect::PauseBehind(Slot* cell, bool untilTheEnd) {
  if (untilTheEnd) {
    Trample(cell);
  } else {
    cell->PauseGravity(slotDropLockTime);
  }
}

void SmallCandyMixEffect::StopAt(Slot* cell) {
  // Set first, because a derived burst spawns its cargo in this cell.
  lastPositionSlot = cell;
  CountRollOver();
  RemoveEffect();
  EndRolling();
}

void SmallCandyMixEffect::RemoveEffect() {
  SpawnStringEffect::Play(SpawnStringEffectType::CandyCrush, objRollingCandy->Position(), kCrushEffectSeconds);
  HideRollingCandy();
}

void SmallCandyMixEffect::EndRolling() {
  for (const Ref<Slot>& cell : listTrampledSlotGravity) cell->ResumeGravity();
  SlotGravity::Reshading();
  ReturnToPool(Owner());
}

Routine SmallCandyMixEffect::ChangeLargeCandy(Side sideDirection, Ref<Slot> toSlot, Ref<Slot> fromSlot) {
  co_await NextFrame();
  StopAt(toSlot);

  // The large candy needs the cell only to start from, so whatever outlasted the small one gets it back.
  Chip* kept = toSlot->GetChip();
  // A chip already on its way out is not put back.
  if (kept && kept->destroing) kept = nullptr;
  SpawnIn<LargeCandyMixEffect>(toSlot, SpawnStringBlockType::LargeCandyMixEffect)
      ->Rolling(sideDirection, toSlot, fromSlot);
  // Done last, as spawning the large candy in the cell and starting its roll both come before the
  // cell's own chip may return.
  if (kept) toSlot->SetChip(kept);
}

}  // namespace trellway
