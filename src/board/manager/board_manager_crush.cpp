// Crushing cells and scoring for it.
#include "board/cells/block_interface.h"
#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "board/score_effect.h"
#include "chips/chip.h"
#include "engine/saturated_sum.h"
#include "level/map_data.h"
#include "session/game_main.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

// A line bomb that is struck along its own line fires across it.
Powerup TurnedBomb(ChipType type, Side crushDir) {
  if (type == ChipType::HBomb && (crushDir == Side::Right || crushDir == Side::Left)) return Powerup::ColorVBomb;
  if (type == ChipType::VBomb && (crushDir == Side::Top || crushDir == Side::Bottom)) return Powerup::ColorHBomb;
  // CrushChip reads None as no turn, so a bomb struck across its line stays as it is.
  return Powerup::None;
}

}  // namespace

// Crushes one cell: its coating, then its chip, then its block. The result is that of BlockCrush,
// so true means a fresh hit on a block in this very cell, not that a chip went.
bool BoardManager::SlotCrush(int x, int y, const CrushOptions& options) {
  // The moving and rotating groups hear of the hit even when the cell is missing or cannot be
  // crushed.
  for (MapDataMovingSlot& group : boardData->listMovingSlot) group.CheckTriggerCrushSlot(x, y);
  for (MapDataRotationSlot& group : boardData->listRotationSlot) group.CheckTriggerCrushSlot(x, y);

  bool radius = options.radius;
  if (Slot* cell = GetSlot(x, y)) {
    if (!cell->canBeCrush) return false;
    if (const BlockInterface* block = cell->GetBlock()) {
      // Decided before the chip is crushed: a hit on a block that holds a chip does not spread to
      // the neighbours.
      if (MapData::IsBlockTypeIncludingChip(block->blockType)) radius = false;
    } else if (MapData::main->target != GoalTarget::Jelly) {
      // Reached only without a block, so a block shields the rock candy or jelly under it.
      cell->RockCandyCrush();
    } else if (options.doPaintJelly) {
      cell->PaintJelly(/*decreaseCollect=*/true);
    }
    if (options.includeCrushChip) CrushChip(cell, options);
  }
  return BlockCrush(x, y, radius, options.fromCrushId, options.subId);
}

void BoardManager::CrushChip(Slot* slot, const CrushOptions& options) {
  Chip* chip = slot->GetChip();
  if (!chip || chip->IsMuteki()) return;
  // Scored before the activity test, so an inactive chip still brings points but is not destroyed.
  SetScore(slot->x, slot->y, options.scoreType, chip->id, options.addScoreBlockCount);
  if (!chip->Owner()->IsActive()) return;
  // Also a bomb that is winding up to go off: its replacement goes off across in its place.
  if (const Powerup turned = TurnedBomb(chip->chipType, options.crushDir); turned != Powerup::None) {
    // AddPowerup sends the old chip back to the pool, so the flag is read first and then carried
    // over to the replacement.
    const bool isCollected = chip->isCollected;
    chip = AddPowerup(slot->x, slot->y, turned);
    if (!chip) return;
    chip->isCollected = isCollected;
  }
  chip->DestroyChip(options.fromCrushId, options.crushDir);
}

void BoardManager::DelaySlotCrush(int x, int y, const CrushOptions& options, double delay) {
  // The capture copies the options, so the caller's own may be gone when the call comes. The
  // manager is held by pointer and must still exist then.
  CallLater(delay, [=, this] { SlotCrush(x, y, options); });
}

bool BoardManager::BlockCrush(int x, int y, bool radius, int fromCrushId, int subId) {
  if (const Slot* cell = GetSlot(x, y); cell && !cell->canBeCrush) return false;

  if (BlockInterface* block = GetBlock(x, y)) {
    // Read before the hit, which may itself start the destruction. A block already being destroyed
    // takes the hit but gives false.
    const bool isFreshHit = !block->destroying;
    block->BlockCrush(fromCrushId, subId);
    return isFreshHit;
  }
  if (!radius) return false;
  // Only an empty cell passes the hit on. A neighbour needs a crushable cell and a block that
  // accepts hits from the side, and these hits do not affect the result.
  for (const Side side : Utils::straightSides) {
    const Slot* neighbour = GetNearSlot(x, y, side);
    BlockInterface* block = neighbour && neighbour->canBeCrush ? neighbour->GetBlock() : nullptr;
    if (block && block->CanBeCrushedByNearSlot()) block->BlockCrush(fromCrushId, subId);
  }
  return false;
}

void BoardManager::SetScore(int x, int y, ScoreType scoreType, int colorId, int addScoreBlockCount) {
  const Slot* cell = GetSlot(x, y);
  if (scoreType == ScoreType::None || !cell) return;
  GameMain& game = *GameMain::main;
  // Summed in 64 bits so that a large combo cannot overflow before SaturatedSum brings the result
  // into int range. With a unit of 20, 3 extra blocks at 10 each and a combo of 2, the score is
  // 100, or 50 in bonus time. A negative block count adds nothing, and a combo of 0 counts as 1.
  std::int64_t points = ScoreManager::GetScoreUnit(scoreType);
  points += std::int64_t{std::max(0, addScoreBlockCount)} * ScoreManager::baseBlockScore;
  if (!game.isBonusTime) points *= std::max(1, game.ComboCount);
  const int score = SaturatedSum(0, points);
  game.AddScore(score);
  ScoreEffect::SetScoreEffect(score, cell->Position(), colorId);
}

}  // namespace trellway
