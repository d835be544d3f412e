/*
 * Swings a hammer over the tapped cell, crushes the cell when the blow lands, and gives an extra
 * hit to blocks that react to the hammer in their own way. Arming and aiming come from
 * TargetedBooster.
 */
#include "session/boosters/booster_magic_hammer.h"

#include "board/cells/block_interface.h"
#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/chip.h"
#include "obstacles/actors/candy_factory.h"
#include "obstacles/actors/stunnable.h"
#include "shell/sound_sfx.h"

namespace trellway {
namespace {

constexpr double kSwingSeconds = 0.5;
constexpr double kLingerSeconds = 0.8;

void GiveSpecialHit(BlockInterface* block) {
  if (auto* factory = dynamic_cast<CandyFactory*>(block)) factory->SpewCandyByBooster(BoosterType::Hammer);
  if (auto* attacker = dynamic_cast<Stunnable*>(block)) attacker->CrushByBooster(BoosterType::Hammer);
}

}  // namespace

BoosterMagicHammer::BoosterMagicHammer()
    : TargetedBooster(BoosterType::Hammer, "BOOSTER_GUIDE_HAMMER", SFXIndex::GameItemButtonClickHammer) {}

Routine BoosterMagicHammer::Select() {
  isMagicHammerUsing = true;
  // If the routine is stopped during this wait, the next line does not run, so OnDisable lowers
  // the flag as well.
  co_await TargetedBooster::Select();
  isMagicHammerUsing = false;
}

bool BoosterMagicHammer::CheckCanCrush(const Slot* slot) const {
  if (!slot->canBeCrush) return false;
  // A block answers for its whole cell, and a chip in the same cell is not asked.
  if (const BlockInterface* block = slot->GetBlock()) return block->EnableBoosterHammer();
  const Chip* chip = slot->GetChip();
  return chip && chip->chipType != ChipType::BringDown && chip->chipType != ChipType::CandyChip;
}

Routine BoosterMagicHammer::Strike(Ref<Slot> slot) {
  // The removal is booked before the wait, so the hammer goes after 1.3 seconds even if the cell
  // dies first.
  Destroy(ShowOnBoard(prefabHammer, slot->Position()), kSwingSeconds + kLingerSeconds);
  co_await Seconds(kSwingSeconds);
  if (!slot) co_return;

  BoardManager::main->SlotCrush(slot->x, slot->y, {.scoreType = ScoreType::ChipCrushByItemBlock});
  SoundSFX::Play(SFXIndex::GameItemUseHammer);
  // Without a block this is null, both casts give null, and nothing more happens.
  GiveSpecialHit(slot->GetBlock());
}

}  // namespace trellway
