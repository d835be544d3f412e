/*
 * Clears the board in widening rings around the mix's cell. Three routines share the same frame:
 * BeginRings locks the drops and gives the blast, CrushRings does the work, and EndRings undoes
 * the locks and releases the mix. They differ in what they show first and in the action that
 * CrushRings runs on each cell after crushing it.
 */
#include "chips/mixes/rainbow_rainbow_mix_effect.h"

#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/blast.h"
#include "chips/pools/spawn_string_block.h"
#include "chips/pools/spawn_string_effect.h"
#include "data/booster_type.h"
#include "obstacles/actors/candy_factory.h"
#include "obstacles/blocks/sprite_drink.h"
#include "session/game_main.h"
#include "shell/sound_sfx.h"

namespace trellway {
namespace {

constexpr Vec3 kMakeOffset{-1, 21, 0};
constexpr double kMakeSeconds = 3.45;
constexpr double kBuildUpSeconds = 2.5;
constexpr double kShockWaveSeconds = 1.9;
constexpr double kBeforeRings = 0.12;
constexpr double kRingSeconds = 0.1;
constexpr int kLastRing = 17;
constexpr double kBoosterShakeSeconds = 1.3;
constexpr double kBoosterShakeStrength = 20;

void BurstDrink(Slot* cell) {
  // The cast gives null for any other block or none, so such cells are left alone.
  if (auto* drink = cell->block.As<SpriteDrink>()) drink->CrushByForce();
}

}  // namespace

Routine RainbowRainbowMixEffect::MixEffect() {
  // Declared here and filled by BeginRings, so that the lock belongs to this routine and holds
  // until EndRings.
  BusyHold dropLock;
  const Blast blast = BeginRings(dropLock);
  SpawnStringBlock::Play(SpawnStringBlockType::RainbowRainbowMixMake, Owner()->Position() + kMakeOffset, kMakeSeconds)
      ->SetLocalScale(baseScale);
  SoundSFX::Play(SFXIndex::RainbowRainbowBombMix);
  co_await Seconds(kBuildUpSeconds);
  ShowShockWave();
  co_await CrushRings(blast, BurstDrink);
  EndRings(dropLock);
}

Routine RainbowRainbowMixEffect::BoosterKingCandyEffect() {
  BusyHold dropLock;
  const Blast blast = BeginRings(dropLock);
  ShakeBoard(kBoosterShakeSeconds, kBoosterShakeStrength);
  co_await CrushRings(blast, ProcessWorkingBlock);
  EndRings(dropLock);
}

Routine RainbowRainbowMixEffect::RoundCrushMixEffect() {
  BusyHold dropLock;
  const Blast blast = BeginRings(dropLock);
  ShowShockWave();
  // No action per cell: this variant only crushes.
  co_await CrushRings(blast, nullptr);
  blast.HitCentre(ScoreType::ChipCrushByItemBlock);
  EndRings(dropLock);
}

Blast RainbowRainbowMixEffect::BeginRings(BusyHold& dropLock) {
  dropLock = BusyHold(&GameMain::lockedDrops, "rainbow mix");
  Blast blast = BeginPattern();
  // The rings go out in the mix's first colour alone.
  blast.subId = kNoColor;
  return blast;
}

void RainbowRainbowMixEffect::ShowShockWave() const {
  SpawnStringEffect::Play(SpawnStringEffectType::RainbowRainbowMixRemove, Owner()->Position(), kShockWaveSeconds)
      ->SetLocalScale(baseScale);
}

Routine RainbowRainbowMixEffect::CrushRings(Blast blast, CellAction afterCrush) {
  co_await Seconds(kBeforeRings);
  // Below zero, so that the centre, at squared distance 0, belongs to the first ring.
  int reached = -1;  // The square of the radius so far.
  for (int radius = 1; radius <= kLastRing; ++radius) {
    bool hasCrushed = false;
    for (const BoardPosition position : kAllPositions) {
      const int dx = position.x - blast.centre.x;
      const int dy = position.y - blast.centre.y;
      const int squared = dx * dx + dy * dy;
      Slot* cell = BoardManager::main->GetSlot(position);
      // Squares are compared to avoid roots, and each cell falls into exactly one ring. Radius 2
      // takes squared distances 2 to 4, such as (1, 1) and (2, 0), while (2, 1) with 5 waits for
      // radius 3.
      if (!cell || squared <= reached || squared > radius * radius) continue;
      blast.Crush(position);
      // Runs after Crush, so the action meets the cell as the crush has left it.
      if (afterCrush) afterCrush(cell);
      hasCrushed = true;
    }
    reached = radius * radius;
    // Rings that hold no cells cost no time, so the routine ends soon after the last cell even
    // though the radius counts on to 17.
    if (hasCrushed) co_await Seconds(kRingSeconds);
  }
}

void RainbowRainbowMixEffect::EndRings(BusyHold& dropLock) {
  // Matching and drops are both freed before Release, which starts the mix's return to the pool.
  SetMatching(false);
  dropLock.Release();
  Release();
}

void RainbowRainbowMixEffect::ProcessWorkingBlock(Slot* targetSlot) {
  // Only candy factories respond; the cast gives null for the rest.
  if (auto* factory = targetSlot->block.As<CandyFactory>()) factory->SpewCandyByBooster(BoosterType::CandyPack);
}

}  // namespace trellway
