/*
 * Puts blocks on cells and takes them off again, keeping the block, its cell and the sub-board's
 * grid in agreement. Crush clears just the grid entry, while LeaveSlot also frees the cell.
 */
#include "board/cells/block_interface.h"

#include "board/cells/slot.h"
#include "board/cells/slot_gravity.h"
#include "board/content_assistant.h"
#include "board/manager/board_manager.h"
#include "chips/pools/pool_manager.h"
#include "engine/draw/graphic.h"

namespace trellway {

BlockInterface* BlockInterface::PlaceObject(std::string_view templateName, std::string_view namePrefix, Slot* cell,
                                            std::optional<IBlockType> type) {
  auto* block = ContentAssistant::main->GetItem<BlockInterface>(templateName, cell->Owner());
  block->Owner()->SetName(fmt::format("{}{}x{}", namePrefix, cell->x, cell->y));
  // The kind must be settled before SetBlock, which copies it into the grid.
  if (type) block->blockType = *type;
  block->slot = cell;
  cell->SetBlock(block);
  return block;
}

void BlockInterface::Awake() {
  // One crush effect is made ready in advance, and only while the first map is current.
  if (PrefabCrushPoolObject && BoardManager::main && BoardManager::main->CurrentMapIndex == 0) {
    PoolManager::PoolGamePlaying()->Prewarm(PrefabCrushPoolObject.Name(), 1);
  }
}

// A pooled block is used again, so the marks of its last life are wiped here.
void BlockInterface::OnDespawned() {
  destroying = false;
  if (auto* picture = Owner()->Get<SpriteRenderer>()) picture->color = kWhite;
}

void BlockInterface::Crush() {
  destroying = true;
  if (slot) BoardManager::main->boardData->blocks[slot->Cell()] = IBlockType::None;
}

// Needs a cell, unlike Crush. The shadows are worked out last, when the cell is already open and
// empty.
void BlockInterface::LeaveSlot() {
  Crush();
  slot->gravity = true;
  slot->SetBlock(nullptr);
  SlotGravity::Reshading();
}

Object* BlockInterface::GetCrushPoolObject() const {
  return PrefabCrushPoolObject ? PoolManager::PoolGamePlaying()->Spawn(PrefabCrushPoolObject.Name()) : nullptr;
}

void BlockInterface::DespawnCrushPoolObject(Object* object, double despawnTime) const {
  if (!PrefabCrushPoolObject) return;
  despawnTime > 0 ? ReturnToPool(object, despawnTime) : ReturnToPool(object);
}

}  // namespace trellway
