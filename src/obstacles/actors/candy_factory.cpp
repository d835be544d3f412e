/*
 * Counts the hits on an obstacle and, when enough have landed, throws jam at random simple chips
 * and replaces them with chips of its own colour. Hits arrive through BlockCrush and lower a
 * counter that starts SpreadJam at zero; the hammer and the candy pack start it directly.
 * SpreadJam waits for the board and for its turn, lets ThrowJam pick the targets and start one
 * ThrowJamDrop for each, then refills the counter.
 */
#include "obstacles/actors/candy_factory.h"

#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/pools/spawn_string_effect.h"
#include "chips/simple_chip.h"
#include "data/booster_type.h"
#include "engine/motion/animator.h"
#include "session/busy_hold.h"
#include "session/game_main.h"
#include "shell/sound_sfx.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

using Effect = SpawnStringEffectType;

constexpr int kBoosterFactor = 2;
constexpr double kShortestAim = 0.01;
constexpr double kLongestAim = 0.1;
constexpr double kDropInterval = 0.1;
constexpr double kSplatSeconds = 1.9;

// Leaves out chips that already have the colour and cells with a block or the isSafeObs mark.
std::vector<Ref<Chip>> ChipsToRecolor(int colorId) {
  std::vector<Ref<Chip>> chips;
  for (const Slot* cell : BoardManager::main->Cells()) {
    auto* chip = dynamic_cast<SimpleChip*>(cell->GetChip());
    if (chip && chip->id != colorId && !cell->GetBlock() && !cell->isSafeObs) chips.emplace_back(chip);
  }
  return chips;
}

}  // namespace

void CandyFactory::Initialize() {
  Obstacle::Initialize();
  needCreateCandyCount = CreateCount;
}

void CandyFactory::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  if (TakeHit()) CrushedByNearSlot();
}

void CandyFactory::OnDestroy() {
  // The list is emptied before the loop, so nothing that happens while a drop is returned can
  // change what is being walked.
  for (const Ref<Object>& drop : std::exchange(listObjDropEffect, {})) {
    if (drop.SameLife()) ReturnToPool(drop);
  }
}

void CandyFactory::CrushedByNearSlot() {
  // With a CreateCount of 3, the third hit brings the counter to 0 and starts the jam. Later hits
  // take it below 0 and are ignored until SpreadJam refills it. Once the game has a result, hits
  // no longer count.
  if (GameMain::main->isGameResult || --needCreateCandyCount < 0) return;
  SetTrigger("InputJam");
  SoundSFX::PlayCap(SFXIndex::JamFilling);
  if (needCreateCandyCount == 0) StartRoutine(SpreadJam(/*isExplode=*/false, /*beInterval=*/false));
}

void CandyFactory::SpewCandyByBooster(BoosterType boosterType) {
  if (boosterType != BoosterType::Hammer && boosterType != BoosterType::CandyPack) return;
  StartRoutine(SpreadJam(/*isExplode=*/true, /*beInterval=*/boosterType == BoosterType::Hammer));
}

Routine CandyFactory::SpreadJam(bool isExplode, bool beInterval) {
  // With the counter at 0, a hit during the waits below goes negative and cannot start a second
  // spread.
  if (isExplode) needCreateCandyCount = 0;
  completeBombCandyFactory = false;
  Owner()->Get<Animator>()->ResetTrigger("InputJam");
  SetTrigger("ExplodeJam");

  const Ref<GameMain> game = GameMain::main;
  if (!game || !BoardManager::main || !BoardManager::main->slotGroup) co_return;
  while (!game->canBombCandyFactory) co_await NextFrame();
  co_await game->WaitFor(&GameMain::CanIWait);
  // Two that have waited side by side end their wait in the same frame; only the first may go.
  do {
    co_await game->WaitFor(&GameMain::CanISpewCandyFactory);
  } while (!game->CanISpewCandyFactory());

  SetTrigger("EndWating");
  // No co_await stands between the check above and this hold, so no other routine can run in
  // between.
  BusyHold spewing(&GameMain::SpewingCandyFactoryCount, "candy factory");
  co_await ThrowJam(SpewCandyCount * (isExplode ? kBoosterFactor : 1), beInterval);
  spewing.Release();

  needCreateCandyCount = CreateCount;
  co_await game->WaitFor(&GameMain::CanIWait);
  // Hits during the wait may have brought the refilled counter to 0 and started another SpreadJam,
  // which cleared this flag; it then stays cleared.
  if (needCreateCandyCount != 0) completeBombCandyFactory = true;
  game->SetBestMovesNull();
}

Routine CandyFactory::ThrowJam(int drops, bool beInterval) {
  std::vector<Ref<Chip>> chips = ChipsToRecolor(SpewCandyID);
  co_await Seconds(Random::Between(kShortestAim, kLongestAim));
  // Shuffling and then taking the first ones gives random targets without repeats, and fewer drops
  // when there are fewer chips.
  Utils::Shuffle(chips);

  RoutineHandle lastDrop;
  for (const Ref<Chip>& chip : chips | std::views::take(drops)) {
    // The chips were listed before the pauses, so each is checked again before it is aimed at.
    if (chip.SameLife() && chip->Cell()) lastDrop = StartRoutine(ThrowJamDrop(chip->Cell()));
    if (beInterval) co_await Seconds(kDropInterval);
  }
  co_await lastDrop;
}

Routine CandyFactory::ThrowJamDrop(Ref<Slot> targetSlot) {
  if (!targetSlot || !targetSlot->GetChip()) co_return;
  Object* drop = SpawnStringEffect::SpawnAt(OfColor(Effect::JamShootRed, SpewCandyID), Position());
  // Noted so that OnDestroy can return drops that are still in the air.
  listObjDropEffect.emplace_back(drop);
  SoundSFX::PlayCap(SFXIndex::JamThrowing);
  co_await Lob(drop, targetSlot->Position());
  if (!targetSlot) co_return;

  SpawnStringEffect::Play(OfColor(Effect::JamSpreadRed, SpewCandyID), targetSlot->Position(), kSplatSeconds);
  SoundSFX::PlayCap(SFXIndex::JamDrop);
  // Read on landing, since the chip may have changed during the flight, and before the new chip
  // takes its place.
  const Chip* old = targetSlot->GetChip();
  BoardManager::main->GetNewSimpleChip(targetSlot->x, targetSlot->y, targetSlot->Position(), SpewCandyID);
  if (old) ReturnToPool(old->Owner());
}

}  // namespace trellway
