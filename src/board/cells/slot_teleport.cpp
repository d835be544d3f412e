/*
 * Sends a resting chip to the target cell once that is empty, at most one per 0.15 seconds;
 * Initialize must have found the target first.
 */
#include "board/cells/slot_teleport.h"

#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "board/moves/animation_assistant.h"
#include "engine/time.h"
#include "session/game_main.h"

namespace trellway {
namespace {

constexpr int kIdsPerRow = 12;
constexpr double kSecondsBetweenChips = 0.15;

}  // namespace

// Ids count from 1 along rows of 12: 12 gives (11, 0) and 14 gives (1, 1).
BoardPosition SlotTeleport::ConvertIDtoPosition(int id) { return {(id - 1) % kIdsPerRow, (id - 1) / kIdsPerRow}; }

void SlotTeleport::Initialize() {
  slot = Owner()->Get<Slot>();
  target = BoardManager::main->GetSlot(ConvertIDtoPosition(targetID));
  // SlotGravity reads this mark when it decides whether chips may slide.
  if (target) target->teleportTarget = true;
}

void SlotTeleport::Update() {
  if (!target || target->GetChip() || slot->GetBlock() || !GameMain::main->CanIGravity()) return;
  Chip* chip = slot->GetRestingChip();
  if (!chip || Time::Now() < lastTime + kSecondsBetweenChips) return;
  lastTime = Time::Now();
  AnimationAssistant::main->TeleportChip(chip, target);
}

}  // namespace trellway
