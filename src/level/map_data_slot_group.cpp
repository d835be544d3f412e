#include "level/map_data_slot_group.h"

#include <utility>

#include "engine/scene/spawn_pool.h"

namespace trellway {

void MapDataSlotGroup::InitForGamePlay() {
  isTrigger = false;
  ClearEffects();
}

void MapDataSlotGroup::CheckTriggerCrushSlot(int slotX, int slotY) {
  if (CurrentArea().Contains(slotX, slotY)) isTrigger = true;
}

void MapDataSlotGroup::ClearEffects() {
  for (const Ref<Object>& effect : std::exchange(listEffects, {})) {
    // One that went back to its pool by itself may be somebody else's by now.
    if (!effect.SameLife()) continue;
    if (SpawnPool* pool = SpawnPool::Of(effect)) pool->Despawn(effect);
  }
}

void MapDataMovingSlot::InitForGamePlay() {
  isMoveReverse = false;
  MapDataSlotGroup::InitForGamePlay();
}

SlotArea MapDataRotationSlot::CurrentArea() const {
  return {centerX - size / 2, centerY + size / 2 - (isGrid ? 1 : 0), size, size};
}

}  // namespace trellway
