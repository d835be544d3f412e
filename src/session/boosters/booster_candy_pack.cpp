/*
 * Shows the pack above the tapped cell, waits out its fall and its fuse, and then puts a pooled
 * chip in the cell whose own effect does the clearing. A chip that must keep the cell is set aside
 * before that and put back afterwards.
 */
#include "session/boosters/booster_candy_pack.h"

#include "board/cells/slot.h"
#include "chips/blast.h"
#include "chips/mixes/rainbow_rainbow_mix_effect.h"
#include "chips/pools/spawn_string_block.h"
#include "shell/sound_sfx.h"

namespace trellway {
namespace {

constexpr Vec2 kDropHeight{0, 107};
constexpr double kFallSeconds = 0.16;
constexpr double kThudSeconds = 0.3;
constexpr double kThudStrength = 3;
constexpr double kFuseSeconds = 2.14;
constexpr double kLingerSeconds = 1;

}  // namespace

BoosterCandyPack::BoosterCandyPack()
    : TargetedBooster(BoosterType::CandyPack, "BOOSTER_GUIDE_CANDYPACK", SFXIndex::GameItemButtonClickCandyBomb) {}

Routine BoosterCandyPack::Strike(Ref<Slot> slot) {
  const Ref<Object> pack = ShowOnBoard(prefabCandyPack, Vec2(slot->Position()) + kDropHeight);
  HideGuide();
  SoundSFX::Play(SFXIndex::GameItemUseCandyBomb);
  co_await Seconds(kFallSeconds);
  ShakeBoard(kThudSeconds, kThudStrength);
  co_await Seconds(kFuseSeconds);
  // The waits add up to 2.3 seconds (0.16 + 2.14), and the cell may be gone by then.
  if (!slot) co_return;

  const Ref<Chip> setAside = ClearCell(slot);
  auto* king = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::RainbowRainbowMixEffect)
                   ->Get<RainbowRainbowMixEffect>();
  Occupy(slot, king);
  co_await king->BoosterKingCandyEffect();
  // Tested once more, since the cell or the chip may have gone while the effect ran.
  if (slot && setAside.SameLife()) slot->SetChip(setAside);
  Destroy(pack, kLingerSeconds);
}

}  // namespace trellway
