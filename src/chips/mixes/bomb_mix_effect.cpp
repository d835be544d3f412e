/*
 * Turns a swapped pair of specials into an effect: the pair is looked up in a table, the matching
 * mix is spawned as the chip of the cell that was swapped into, and its pattern is started. Mix
 * pauses gravity in both cells and remembers them in statics shared by all mixes. A pattern that
 * ends with Release clears the lock on which DestroyChipFunction waits, and that routine resumes
 * gravity in the remembered cells and gives the mix back to its pool.
 */
#include "chips/mixes/bomb_mix_effect.h"

#include <algorithm>
#include <array>

#include "board/cells/slot.h"
#include "chips/blast.h"
#include "chips/pools/pool_manager.h"
#include "chips/pools/spawn_string_block.h"
#include "engine/draw/graphic.h"
#include "session/game_main.h"
#include "shell/sound_sfx.h"

namespace trellway {
namespace {

using Kind = SpawnStringBlockType;

constexpr double kSwappedCellPause = 0.24;
constexpr double kLateFusionSeconds = 0.2;

struct MixRow {
  BombPair pair;
  Kind kind;
};

// Each pair needs only one row, since order does not count. Different pairs may share a kind, as
// the three pairings of line bombs do, so the effect has to read `swapped` to tell them apart.
constexpr std::array<MixRow, 16> kMixTable{{
    {{ChipType::SimpleBomb, ChipType::SimpleBomb}, Kind::SimpleSimpleMixEffect},
    {{ChipType::VBomb, ChipType::VBomb}, Kind::HVBombMixEffect},
    {{ChipType::HBomb, ChipType::HBomb}, Kind::HVBombMixEffect},
    {{ChipType::HBomb, ChipType::VBomb}, Kind::HVBombMixEffect},
    {{ChipType::VBomb, ChipType::SimpleBomb}, Kind::SimpleVBombMixEffect},
    {{ChipType::HBomb, ChipType::SimpleBomb}, Kind::SimpleHBombMixEffect},
    {{ChipType::RainbowBomb, ChipType::SimpleChip}, Kind::RainbowChipMixEffect},
    {{ChipType::RainbowBomb, ChipType::RainbowBomb}, Kind::RainbowRainbowMixEffect},
    {{ChipType::RainbowBomb, ChipType::SimpleBomb}, Kind::RainbowSimpleMixEffect},
    {{ChipType::RainbowBomb, ChipType::HBomb}, Kind::RainbowHBombMixEffect},
    {{ChipType::RainbowBomb, ChipType::VBomb}, Kind::RainbowVBombMixEffect},
    {{ChipType::CandyChip, ChipType::CandyChip}, Kind::LargeCandyMixEffect},
    {{ChipType::CandyChip, ChipType::HBomb}, Kind::SmallCandyHVBombMixEffect},
    {{ChipType::CandyChip, ChipType::VBomb}, Kind::SmallCandyHVBombMixEffect},
    {{ChipType::CandyChip, ChipType::SimpleBomb}, Kind::SmallCandySimpleBombMixEffect},
    {{ChipType::CandyChip, ChipType::RainbowBomb}, Kind::SmallCandyRainbowBombMixEffect},
}};

const MixRow* FindRow(BombPair pair) {
  // The comparison is BombPair's own, so a search for {SimpleBomb, HBomb} finds the row written as
  // {HBomb, SimpleBomb}.
  const auto* row = std::ranges::find(kMixTable, pair, &MixRow::pair);
  return row == kMixTable.end() ? nullptr : row;
}

}  // namespace

bool BombMixEffect::ContainsPair(BombPair pair) { return FindRow(pair) != nullptr; }

void BombMixEffect::Mix(ChipType pa, ChipType pb, SlotForChip* slot, SlotForChip* slotFrom, int targetId, int subId,
                        Side swapDirection) {
  const MixRow* row = FindRow({pa, pb});
  // Leaves before jelly or gravity is touched, so a pair without a row changes nothing.
  if (!row) return;
  Slot* cell = slot->slot;
  Slot* from = slotFrom->slot;
  // Jelly under either cell spreads to both.
  if (cell->IsPaintedJelly || from->IsPaintedJelly) {
    cell->PaintJelly(true);
    from->PaintJelly(true);
  }
  lockGravitySlot = cell;
  lockGravitySlotFrom = from;
  cell->PauseGravity();
  from->PauseGravity();

  BombMixEffect* mix = Place(cell, row->kind);
  // Colours and kinds must be set between spawning, where OnSpawned clears them, and
  // StartMixEffect, whose pattern reads them.
  mix->id = mix->targetId = targetId;
  mix->subId = subId;
  mix->swapped = {pa, pb};
  mix->StartMixEffect();
  if (row->kind == Kind::SmallCandySimpleBombMixEffect) {
    SoundSFX::Play(SFXIndex::Fusion, {.delay = kLateFusionSeconds});
  } else {
    SoundSFX::PlayCap(SFXIndex::Fusion);
  }
  mix->BeginFromSwap(swapDirection, cell, from);
}

BombMixEffect* BombMixEffect::Place(Slot* cell, Kind kind) {
  auto* mix = SpawnStringBlock::SpawnUnder(kind, cell->Owner())->Get<BombMixEffect>();
  cell->SetChip(mix);
  return mix;
}

void BombMixEffect::BeginFromSwap(Side /*swapDirection*/, Slot* /*cell*/, Slot* from) {
  from->PauseGravity(kSwappedCellPause);
}

void BombMixEffect::OnSpawned() {
  Chip::OnSpawned();
  id = targetId = subId = kNoColor;
  swapped = {};
  canMove = false;
  // A pooled mix still has the lock open from its last Release, so it is closed again for the new
  // life.
  destroingLock = true;
}

void BombMixEffect::Update() {
  if (IsFalling() && IsFallAllowed()) Land();
}

Blast BombMixEffect::BeginPattern() {
  Owner()->SetPosition(Cell()->Position());
  SetMatching(true);
  GameMain::main->EventCounter();
  return {Cell(), id, subId};
}

void BombMixEffect::PaintSpecials(Object* effect, std::initializer_list<Look> looks) {
  // The underscore is part of the match: a name has to go on after "candy_row_", and plain
  // "candy_row" is no bomb.
  const auto isBomb = [](std::string_view name) {
    return std::ranges::any_of(std::array{ChipType::HBomb, ChipType::VBomb, ChipType::SimpleBomb},
                               [name](ChipType kind) { return name.starts_with(std::string(SpriteOf(kind)) + "_"); });
  };
  auto look = looks.begin();
  for (SpriteRenderer* picture : effect->GetAllInChildren<SpriteRenderer>()) {
    // Other pictures are passed over without using up a look, and an empty list changes nothing.
    if (!isBomb(picture->sprite.Name()) || look == looks.end()) continue;
    // A look without a real colour leaves the picture as it is, but still counts as used.
    if (IsColorId(look->color)) picture->sprite = Sprite(ColoredSpriteName(look->sprite, look->color));
    // Stops on the last look: with two looks and three bombs, the second and third bomb both take
    // the second look.
    if (std::next(look) != looks.end()) ++look;
  }
}

std::string_view BombMixEffect::SpriteOf(ChipType kind) {
  if (kind == ChipType::HBomb) return "candy_row";
  if (kind == ChipType::VBomb) return "candy_column";
  return "candy_area";
}

void BombMixEffect::Release() {
  // Opened before the routine starts, so that its wait ends at once.
  destroingLock = false;
  StartRoutine(DestroyChipFunction());
}

Routine BombMixEffect::DestroyChipFunction() {
  while (destroingLock) co_await NextFrame();
  if (lockGravitySlot) lockGravitySlot->ResumeGravity();
  if (lockGravitySlotFrom) lockGravitySlotFrom->ResumeGravity();
  ReturnToPool(Owner());
}

}  // namespace trellway
