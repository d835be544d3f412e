/*
 * Moves a resting chip one cell per step: straight downstream if that cell is free, else
 * diagonally into a cell that is shaded. Shading is one answer for the whole board, worked out by
 * AllowsSlides and stored in each cell, so it goes stale when links, blocks or gravity flags
 * change. A step also has to be accepted by the chip's fall trail before SetChip hands the chip
 * over.
 */
#include "board/cells/slot_gravity.h"

#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/chip.h"
#include "engine/random.h"
#include "session/game_main.h"

namespace trellway {
namespace {

bool CanTakeChip(const Slot* cell) { return cell && !cell->GetChip() && cell->gravity && !cell->isPausingGravity; }

// A straight fall into a cell comes before a slide into it.
bool CanTakeSlide(const Slot* cell) { return CanTakeChip(cell) && cell->GetShadow() && !cell->GetChipShadow(); }

// Chips slide unless every column is fed from a teleport.
bool AllowsSlides(const BoardManager& board) {
  // One column can settle it: walking up from the bottom, a hole, a cell without gravity or
  // without a link above, or a paused cell allows slides everywhere, unless an unblocked teleport
  // exit comes first.
  for (int x = 0; x < BoardManager::width; ++x) {
    for (int y = 0; y < BoardManager::height; ++y) {
      const Slot* cell = board.GetSlot(x, y);
      if (!cell) return true;
      if (cell->teleportTarget && !cell->GetBlock()) break;
      if (!cell->gravity || !cell->GetNearSlotDropUp() || cell->isPausingGravity) return true;
    }
  }
  return false;
}

}  // namespace

void SlotGravity::Awake() { slot = Owner()->Get<Slot>(); }

void SlotGravity::Reshading() {
  for (const Slot* cell : BoardManager::main->Cells()) {
    if (cell->slotGravity) cell->slotGravity->Shading();
  }
}

void SlotGravity::Shading() { shadow = AllowsSlides(*BoardManager::main); }

bool SlotGravity::GravityReaction() {
  // This runs for every cell in every frame, so the tests that nearly always fail come first.
  const Slot& cell = *slot;
  Slot* below = cell.GetNearSlotDropDown();
  const bool falls = CanTakeChip(below);
  if (!falls) {
    // The drop lock holds back slides; a straight fall passes it by.
    if (cell.DropLock()) return false;
    if (!CanTakeSlide(cell.GetNearSlotDropDownLeft()) && !CanTakeSlide(cell.GetNearSlotDropDownRight())) return false;
  }
  Chip* chip = cell.GetRestingChip();
  if (!chip || !GameMain::main->CanIGravity()) return false;

  chip->fallTrail.ResumeAt(cell.Cell());
  if (falls) return Pass(chip, below);
  if (Random::Value() <= 0.5) {
    SlideRight(chip);
    SlideLeft(chip);
  } else {
    SlideLeft(chip);
    SlideRight(chip);
  }
  return false;
}

bool SlotGravity::Pass(Chip* chip, Slot* target) const {
  // A refused step leaves the chip in its cell.
  if (!chip->fallTrail.TryStep(slot->Cell(), target->Cell())) return false;
  target->SetChip(chip);
  return true;
}

void SlotGravity::SlideLeft(Chip* chip) const {
  if (Slot* target = slot->GetNearSlotDropDownLeft(); CanTakeSlide(target)) Pass(chip, target);
}

void SlotGravity::SlideRight(Chip* chip) const {
  if (Slot* target = slot->GetNearSlotDropDownRight(); CanTakeSlide(target)) Pass(chip, target);
}

}  // namespace trellway
