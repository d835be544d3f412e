/*
 * Adds a carried bomb to the small candy's roll. CreateMix shows the fusing effect for a set time
 * before the roll starts, and AfterRollingObjectCreate hangs the bomb's effect on the candy. When
 * the roll stops, RemoveEffect starts AfterEffect, which bursts the candy, waits for SetOffCargo
 * and only then does the base class's ending. EndRolling is empty here for that reason: StopAt
 * calls it at once, which would free the cells and pool the mix too early.
 */
#include "chips/mixes/small_candy_mixes.h"

#include "board/cells/slot.h"
#include "chips/pools/spawn_string_block.h"
#include "chips/pools/spawn_string_effect.h"

namespace trellway {
namespace {

constexpr double kLineBombFuseSeconds = 0.5;
constexpr double kAreaBombFuseSeconds = 1;
// The fusing candy and bomb are drawn over the cell's chip, and what the candy carries over the candy.
constexpr Vec3 kFuseNearer{0, 0, -1};
constexpr Vec3 kCargoNearer{0, 0, -2};

}  // namespace

void SmallCandyAfterMixEffect::Fuse(SpawnStringEffectType makeRed, double seconds, Side sideDirection) {
  // The effect lasts as long as the wait below, so it goes as the candy begins to roll.
  PaintCarriedBomb(SpawnStringEffect::Play(OfColor(makeRed, id), Owner()->Position() + kFuseNearer, seconds));
  StartRoutine(WaitCreateMix(seconds, sideDirection));
}

void SmallCandyAfterMixEffect::AttachLineEffect(SpawnStringEffectType lineRed) {
  PaintCarriedBomb(SpawnStringEffect::SpawnUnder(OfColor(lineRed, id), objRollingCandy, kCargoNearer));
}

// The effects show a bomb of their family, which stands for whichever bomb was swapped with the candy.
void SmallCandyAfterMixEffect::PaintCarriedBomb(Object* effect) const {
  // The swap may have been made from either side: with the candy in a the bomb is b, and otherwise
  // it is a.
  const ChipType carried = swapped.a == ChipType::CandyChip ? swapped.b : swapped.a;
  PaintSpecials(effect, {{SpriteOf(carried), id}});
}

Chip* SmallCandyAfterMixEffect::GetAfterChipEffect(SpawnStringBlockType kind) const {
  auto* after = SpawnStringBlock::SpawnUnder(kind, lastPositionSlot->Owner())->Get<Chip>();
  // Only the chip is told of the cell. The cell is not given the chip, so whatever it holds stays
  // there.
  after->parentSlot = lastPositionSlot->slotForChip;
  after->isCandyMix = true;
  after->id = id;
  return after;
}

Routine SmallCandyAfterMixEffect::AfterEffect() {
  // The calls name the base class on purpose: a plain RemoveEffect() would come back here through
  // the override, and a plain EndRolling() would do nothing.
  SmallCandyMixEffect::RemoveEffect();
  co_await SetOffCargo();
  SmallCandyMixEffect::EndRolling();
}

void SmallCandyHVBombMixEffect::CreateMix(Side sideDirection) {
  Fuse(SpawnStringEffectType::SmallCandyHVMixMakeRed, kLineBombFuseSeconds, sideDirection);
}

void SmallCandyHVBombMixEffect::AfterRollingObjectCreate() {
  AttachLineEffect(SpawnStringEffectType::SmallCandyHVMixLineRed);
}

Routine SmallCandyHVBombMixEffect::SetOffCargo() {
  const Ref<Chip> cross = GetAfterChipEffect(SpawnStringBlockType::CandyAfterMixEffectHVBomb);
  // Started but not awaited, so the trampled cells are freed while the cross may still be running.
  cross.As<BombMixEffect>()->StartMixEffect();
  co_return;
}

void SmallCandySimpleBombMixEffect::CreateMix(Side sideDirection) {
  Fuse(SpawnStringEffectType::SmallCandyBombMixMakeRed, kAreaBombFuseSeconds, sideDirection);
}

void SmallCandySimpleBombMixEffect::AfterRollingObjectCreate() {
  AttachLineEffect(SpawnStringEffectType::SmallCandyBombMixLineRed);
}

Routine SmallCandySimpleBombMixEffect::SetOffCargo() {
  // Hands over the chip's own crush routine, so AfterEffect waits until that has ended.
  return GetAfterChipEffect(SpawnStringBlockType::CandyAfterMixEffectBomb)->DestroyChipFunction();
}

void SmallCandyRainbowBombMixEffect::OnDisable() {
  // Covers a roll that is cut short before SetOffCargo has destroyed the effect.
  Destroy(objRollingEffect.Get());
  SmallCandyAfterMixEffect::OnDisable();
}

void SmallCandyRainbowBombMixEffect::AfterRollingObjectCreate() {
  objRollingEffect = Instantiate(PrefabRollingEffect, objRollingCandy);
}

Routine SmallCandyRainbowBombMixEffect::SetOffCargo() {
  Destroy(objRollingEffect.Get());  // The candy that bore it is in its pool, and another roll may take it.
  const Ref<Chip> clear = GetAfterChipEffect(SpawnStringBlockType::RainbowChipMixEffect);
  // The wait below keeps the trampled cells paused until the rainbow mix has left its present life
  // in the pool.
  clear.As<BombMixEffect>()->StartMixEffect();
  while (clear.SameLife()) co_await NextFrame();
}

}  // namespace trellway
