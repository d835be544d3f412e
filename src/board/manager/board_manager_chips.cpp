// Putting new chips of every kind on the board.
#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/bring_down_chip.h"
#include "chips/pools/spawn_string_block.h"
#include "chips/simple_chip.h"
#include "engine/random.h"
#include "session/game_main.h"

namespace trellway {
namespace {

using Kind = SpawnStringBlockType;

// The chip kinds that come in six colours: the red member, and how their objects are named.
struct Family {
  // OfColor works out the other members from this one and a colour id.
  Kind red;
  std::string_view prefix;
};
constexpr Family kOrdinary{Kind::SimpleBlockRed, "Chip_"};
constexpr Family kAreaBomb{Kind::BombRed, "Bomb_"};
constexpr Family kRowBomb{Kind::HBombRed, "ColorHBomb"};
constexpr Family kColumnBomb{Kind::VBombRed, "ColorVBomb"};
constexpr Family kPlusMoves{Kind::PlusMoveChipRed, "PMChip_"};

// Spawns the object and hands its chip to the cell. Without a cell there the chip is still made
// and returned, but no cell holds it.
Chip* Place(Kind kind, std::string name, BoardPosition cell, const Vec3& position) {
  Object* object = SpawnStringBlock::SpawnAt(kind, position);
  object->SetName(std::move(name));
  auto* chip = object->Get<Chip>();
  if (Slot* slot = BoardManager::main->GetSlot(cell)) slot->SetChip(chip);
  return chip;
}

Chip* Place(const Family& family, int colorId, BoardPosition cell, const Vec3& position) {
  // Tested before anything is spawned, so a bad colour id leaves neither a stray object nor a
  // changed cell.
  if (!Chip::IsColorId(colorId)) return nullptr;
  return Place(OfColor(family.red, colorId), std::string(family.prefix).append(BoardManager::chipTypes[colorId]), cell,
               position);
}

// Lets null through, so that it can wrap Place directly. A chip made by combining gets a spell of
// muteki time, and CrushChip passes over a chip for as long as IsMuteki holds.
Chip* Introduce(Chip* special, bool isCombination) {
  if (!special) return nullptr;
  special->ShowCreateEffect();
  if (isCombination) special->SetMutekiTime(BoardManager::defaultMutekiTime);
  return special;
}

// Has to agree with the switch in AddPowerup, which relies on it to turn down whatever it cannot
// build. The first group ignores the colour; the second needs a valid one.
bool CanMake(Powerup powerup, int colorId) {
  switch (powerup) {
    case Powerup::RainbowBomb:
    case Powerup::CandyChip:
    case Powerup::BringDownObject:
    case Powerup::OreoCracker:
      return true;
    case Powerup::SimpleBomb:
    case Powerup::ColorHBomb:
    case Powerup::ColorVBomb:
    case Powerup::Plus5Move:
    case Powerup::Chameleon:
      return Chip::IsColorId(colorId);
    default:
      return false;
  }
}

}  // namespace

// Replaces the cell's chip with a special one and returns what the cell holds afterwards: the new
// chip, or the old one when nothing could be made. Null means that there is no cell, or no old
// chip to fall back on.
Chip* BoardManager::AddPowerup(int x, int y, Powerup powerup, int colorId) {
  const Slot* cell = GetSlot(x, y);
  if (!cell) return nullptr;
  Chip* old = cell->GetChip();
  // A colour given by the caller wins, then the old chip's id, then a random one. An old chip
  // whose id is no colour therefore makes the coloured kinds fail below, and it stays.
  if (colorId == Chip::kNoColor) colorId = old ? old->id : boardData->GetRandomChip();
  if (powerup == Powerup::ColorRandomLineBomb) {
    // None is one of the three outcomes. CanMake refuses it, so the old chip then stays as it is.
    constexpr std::array kOutcomes = {Powerup::ColorHBomb, Powerup::ColorVBomb, Powerup::None};
    powerup = kOutcomes[Random::Range(0, std::ssize(kOutcomes))];
  }
  // Comes before the old chip goes back to the pool; the other way round, a refused power-up would
  // leave the cell empty.
  if (!CanMake(powerup, colorId)) return old;
  if (old) ReturnToPool(old->Owner());

  const Vec3 position = cell->Position();
  switch (powerup) {
    case Powerup::SimpleBomb:
      return GetNewBomb(x, y, position, colorId);
    case Powerup::RainbowBomb:
      return GetNewRainbowBomb(x, y, position);
    case Powerup::ColorHBomb:
      return GetNewColorHBomb(x, y, position, colorId);
    case Powerup::ColorVBomb:
      return GetNewColorVBomb(x, y, position, colorId);
    case Powerup::Plus5Move:
      return GetNewPlusMoveChip(x, y, position, colorId);
    case Powerup::CandyChip:
      return GetNewCandyChip(x, y, position);
    case Powerup::BringDownObject:
      return GetBringDownChip(x, y, position);
    case Powerup::OreoCracker:
      return GetOreoCrackerChip(x, y, position);
    default:
      // Only Chameleon gets here, as CanMake lets through nothing else without a case above. It
      // has checked the colour as well, so the new chip is not null.
      auto* chameleon = static_cast<SimpleChip*>(GetNewSimpleChip(x, y, position, colorId));
      chameleon->SetPowerupChameleon();
      return chameleon;
  }
}

Chip* BoardManager::GetNewSimpleChip(int x, int y, const Vec3& position) {
  return GetNewSimpleChip(x, y, position, boardData->GetRandomChip());
}

// Unlike the special chips, an ordinary one appears without the create effect.
Chip* BoardManager::GetNewSimpleChip(int x, int y, const Vec3& position, int colorId) {
  return Place(kOrdinary, colorId, {x, y}, position);
}

Chip* BoardManager::GetNewBomb(int x, int y, const Vec3& position, int colorId, bool isCombination) {
  return Introduce(Place(kAreaBomb, colorId, {x, y}, position), isCombination);
}

Chip* BoardManager::GetNewColorHBomb(int x, int y, const Vec3& position, int colorId, bool isCombination) {
  return Introduce(Place(kRowBomb, colorId, {x, y}, position), isCombination);
}

Chip* BoardManager::GetNewColorVBomb(int x, int y, const Vec3& position, int colorId, bool isCombination) {
  return Introduce(Place(kColumnBomb, colorId, {x, y}, position), isCombination);
}

Chip* BoardManager::GetNewRainbowBomb(int x, int y, const Vec3& position, bool isCombination) {
  return Introduce(Place(Kind::RainbowBomb, "RainbowBomb", {x, y}, position), isCombination);
}

Chip* BoardManager::GetNewCandyChip(int x, int y, const Vec3& position, bool isCombination) {
  return Introduce(Place(Kind::SmallCandy, SpawnStringBlock::TemplateName(Kind::SmallCandy), {x, y}, position),
                   isCombination);
}

Chip* BoardManager::GetNewPlusMoveChip(int x, int y, const Vec3& position, int colorId) {
  // Takes no combination flag, so this chip starts without muteki time.
  return Introduce(Place(kPlusMoves, colorId, {x, y}, position), /*isCombination=*/false);
}

Chip* BoardManager::GetBringDownChip(int x, int y, const Vec3& position) {
  // The cast relies on this kind's template carrying a BringDownChip.
  auto* chip = static_cast<BringDownChip*>(Place(Kind::BringDownObjectBag, "BringDownObject", {x, y}, position));
  chip->spriteType = BringDownSpriteType::Bag;
  ++GameMain::main->createdBringDownCount;
  return chip;
}

Chip* BoardManager::GetOreoCrackerChip(int x, int y, const Vec3& position) {
  // Shares its counter with GetBringDownChip, so both kinds of collectable add to one total.
  ++GameMain::main->createdBringDownCount;
  return Place(Kind::OreoCracker, "Oreo", {x, y}, position);
}

// Lines up a cell's chip behind the falling chip in the next cell downstream. Nothing changes
// unless both chips exist and the one ahead is falling.
void BoardManager::SetChipPositionNextDownChip(int x, int y) {
  const Slot* cell = GetSlot(x, y);
  const Slot* below = cell ? cell->GetNearSlotDropDown() : nullptr;
  const Chip* ahead = below ? below->GetChip() : nullptr;
  if (!ahead || !ahead->IsFalling() || !cell->GetChip()) return;
  Chip* chip = cell->GetChip();
  // The head side points upstream, so the chip is put exactly one cell behind the one ahead,
  // directly above it when the head is Top. Taking over the velocity as well starts the two off at
  // the same speed.
  chip->Owner()->SetPosition(ahead->Owner()->Position() + SideVector(cell->GetSideSlotHead()) * kCellSize);
  chip->velocity = ahead->velocity;
}

}  // namespace trellway
