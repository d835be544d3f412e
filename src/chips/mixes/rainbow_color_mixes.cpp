/*
 * Works through the cells of one colour while drops are locked. FindTargets picks the cells; the
 * chip mix then throws a spark at each and has the crush wait for its landing, whereas the bomb
 * mix turns them into bombs and sets these off one after another. Both end in Finish, which
 * unlocks the drops, hits the centre and releases the mix. Targets are held across many waits, so
 * their chips are looked at again before use.
 */
#include "chips/mixes/rainbow_color_mixes.h"

#include <algorithm>

#include "board/cells/block_interface.h"
#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/blast.h"
#include "chips/pools/pool_manager.h"
#include "chips/pools/spawn_string_block.h"
#include "chips/pools/spawn_string_effect.h"
#include "engine/motion/tween.h"
#include "engine/random.h"
#include "engine/time.h"
#include "session/game_main.h"
#include "shell/sound_sfx.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

constexpr double kBetweenTargets = 0.1;
constexpr double kAfterLastSpark = 1;
constexpr double kBeforeBombsGoOff = 0.3;

// A spark takes longer, and swells more, the further it flies.
constexpr double kFarthestSpark = 11;  // In cells.
constexpr double kShortestFlight = 0.6;
constexpr double kLongestFlight = 1.3;
constexpr double kSmallestSpark = 0.6;
constexpr double kLargestSpark = 1.8;

}  // namespace

void RainbowColorMixEffect::OnDisable() {
  loopSound.Stop();
  // Pooled objects are used again, so the rainbow is given back only while the reference still
  // means the same life of it.
  if (rainbow.SameLife()) ReturnToPool(rainbow);
}

void RainbowColorMixEffect::ShowRainbow() {
  rainbow = SpawnStringBlock::SpawnAt(SpawnStringBlockType::RainbowBombUse, Cell()->Position());
  rainbow->SetLocalScale(baseScale);
}

void RainbowColorMixEffect::StartSounds() {
  loopSound = SoundSFX::Play(SFXIndex::RainbowBombLoop, {.loop = true});
  SoundSFX::Play(SFXIndex::RainbowBombStart);
}

std::vector<Ref<Slot>> RainbowColorMixEffect::FindTargets(Among among) const {
  // One list per colour, indexed by the chip's id. When no chip qualifies the chosen list is
  // simply empty, and the callers' loops over it do nothing.
  std::array<std::vector<Ref<Slot>>, colors.size()> byColor;
  for (Slot* cell : BoardManager::main->Cells()) {
    const Chip* chip = cell->GetChip();
    // HasColor has to be tested before the id serves as an index. Chips already being destroyed
    // and cells that cannot be crushed are no targets.
    if (!chip || !chip->HasColor() || chip->destroing || !cell->canBeCrush) continue;
    if (among == Among::AllChips || chip->chipType == ChipType::SimpleChip) byColor.at(chip->id).emplace_back(cell);
  }
  // Of equally frequent colours, the first.
  std::vector<Ref<Slot>> targets =
      targetId == kNoColor ? *std::ranges::max_element(byColor, {}, [](const auto& cells) { return cells.size(); })
                           : byColor.at(targetId);
  Utils::Shuffle(targets);
  return targets;
}

void RainbowColorMixEffect::Finish(const Blast& blast, BusyHold& dropLock) {
  dropLock.Release();
  blast.HitCentre(ScoreType::Match3);
  SoundSFX::Play(SFXIndex::RainbowBombEnd);
  Release();
}

Routine RainbowChipMixEffect::MixEffect() {
  ShowRainbow();
  co_await MixEffectWithoutRainbowEffect();
}

Routine RainbowChipMixEffect::MixEffectWithoutRainbowEffect() {
  const Blast blast(Cell(), targetId);
  Owner()->SetPosition(Cell()->Position());
  GameMain::main->EventCounter();
  // Lives in the routine, so the lock lasts through its waits until Finish releases it.
  BusyHold dropLock(&GameMain::lockedDrops, "rainbow mix");
  co_await Seconds(kBetweenTargets);

  const std::vector<Ref<Slot>> targets = FindTargets(Among::AllChips);
  GameMain::main->EventCounter();
  StartSounds();
  double lastLanding = 0;
  for (const Ref<Slot>& target : targets) {
    // The chip may have gone since the search, and ThrowSpark needs one to aim at. The maximum is
    // kept because a later spark can land earlier: one thrown at 0 for 1.3 seconds lands after one
    // thrown at 0.1 for 0.6.
    if (target->GetChip()) lastLanding = std::max(lastLanding, Time::Now() + ThrowSpark(blast, target));
    co_await Seconds(kBetweenTargets);
  }
  // Nothing may fall before the last spark has landed, or it would hit another chip.
  co_await Seconds(std::max(kAfterLastSpark, lastLanding - Time::Now()));
  Finish(blast, dropLock);
}

double RainbowChipMixEffect::ThrowSpark(const Blast& blast, const Slot* target) {
  // At 5.5 cells `far` is 0.5, which gives a flight of 0.95 seconds and a swell to 1.2. From 11
  // cells on, both stay at their largest.
  const double far = Clamp01(std::hypot(target->x - blast.centre.x, target->y - blast.centre.y) / kFarthestSpark);
  const double flight = Lerp(kShortestFlight, kLongestFlight, far);

  Object* spark = SpawnStringEffect::Play(SpawnStringEffectType::RainbowThrow, Owner()->Position(), flight);
  spark->SetLocalScale(baseScale);
  Tween::Move(spark, target->GetChip()->Owner()->Position(), flight).SetEase(Ease::InOutCubic);
  Tween::Scale(spark, Lerp(kSmallestSpark, kLargestSpark, far), flight / 2).SetEase(Ease::InCubic);
  // Delayed by half the flight, so that the spark shrinks only after the first tween has swollen
  // it.
  Tween::Scale(spark, kSmallestSpark, flight / 2).SetDelay(flight / 2);
  SoundSFX::PlayCap(SFXIndex::RainbowBombThrowEffect);

  // The crush is scheduled for the moment the spark arrives, as is the sound below.
  BoardManager::main->DelaySlotCrush(
      target->x, target->y,
      {.radius = true, .scoreType = blast.scoreType, .fromCrushId = targetId, .doPaintJelly = blast.paintsJelly},
      flight);
  SoundSFX::Play(SFXIndex::RainbowBombDamagedBlock, {.delay = flight});
  return flight;
}

bool RainbowBombMixEffect::IsTargetKind(ChipType type) const {
  // Row and column bombs count alike, whichever of the two `targetBomb` holds at the moment.
  if (MakesLineBombs()) return type == ChipType::HBomb || type == ChipType::VBomb;
  return type == (targetBomb == Powerup::CandyChip ? ChipType::CandyChip : ChipType::SimpleBomb);
}

Routine RainbowBombMixEffect::MixEffect() {
  const Blast blast = BeginPattern();
  ShowRainbow();
  BusyHold dropLock(&GameMain::lockedDrops, "rainbow mix");
  StartSounds();

  const std::vector<Ref<Slot>> targets = FindTargets(Among::OrdinaryChips);
  std::vector<Ref<Slot>> bombCells;
  // Bombs already on the board are collected before any are made. The targets are ordinary chips
  // only, so no cell enters the list twice.
  for (Slot* cell : BoardManager::main->Cells()) {
    if (cell->canBeCrush && cell->GetChip() && IsTargetKind(cell->GetChip()->chipType)) bombCells.emplace_back(cell);
  }
  for (const Ref<Slot>& target : targets) {
    // Drawn anew for each target. Either result keeps MakesLineBombs true, so the mix stays one of
    // line bombs.
    if (MakesLineBombs()) targetBomb = Random::Range(0, 2) == 0 ? Powerup::ColorHBomb : Powerup::ColorVBomb;
    BoardManager::main->AddPowerup(target->x, target->y, targetBomb);
    bombCells.push_back(target);
    SoundSFX::PlayCap(SFXIndex::Fusion);
    co_await Seconds(kBetweenTargets);
  }
  co_await Seconds(kBeforeBombsGoOff);
  GameMain::main->EventCounter();

  for (const Ref<Slot>& cell : bombCells) {
    // An earlier bomb in the list may have taken this one with it.
    if (!cell->GetChip() || cell->GetChip()->destroing) continue;
    if (blast.paintsJelly) cell->PaintJelly(true);
    if (BlockInterface* block = cell->GetBlock()) block->BlockCrush(kNoColor, kNoColor);
    // The chip is read again, because crushing the block may have changed what the cell holds.
    if (Chip* bomb = cell->GetChip()) bomb->DestroyChip();
    co_await Seconds(kBetweenTargets);
  }
  co_await Seconds(kBetweenTargets);
  SetMatching(false);
  Finish(blast, dropLock);
}

}  // namespace trellway
