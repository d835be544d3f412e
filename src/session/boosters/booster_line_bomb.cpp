/*
 * Swaps the content of the tapped cell for a horizontal or vertical bomb, chosen by `boosterType`,
 * and sets it off in the same step.
 */
#include "session/boosters/booster_line_bomb.h"

#include "board/cells/slot.h"
#include "chips/chip.h"
#include "chips/pools/spawn_string_block.h"
#include "shell/sound_sfx.h"

namespace trellway {

Routine BoosterLineBomb::Strike(Ref<Slot> slot) {
  SoundSFX::Play(SFXIndex::GameItemUseHammer);
  const Chip* tapped = slot->GetBlock() ? nullptr : slot->GetChip();
  // A chip with colour and id 3 gives colour 3. A block, an empty cell or a colourless chip gives
  // 0.
  const int color = tapped && tapped->HasColor() ? tapped->id : 0;
  Chip* setAside = ClearCell(slot);

  Object* object = boosterType == BoosterType::HBomb ? SpawnStringBlock::GetSpawnBlockObjectHBomb(color)
                                                     : SpawnStringBlock::GetSpawnBlockObjectVBomb(color);
  auto* bomb = object->Get<Chip>();
  Occupy(slot, bomb);
  bomb->DestroyChip(Chip::kNoColor, Side::Null, /*ignoreBlockCrush=*/true);
  if (setAside) slot->SetChip(setAside);
  co_return;
}

}  // namespace trellway
