/*
 * Spreads slime from a parent to free chips that touch it or the slime connected with it.
 * DoBreeding searches from the parent's cell, picks a chip, shows the creep and then has MakeChild
 * cover it. CanBreeding carries what happened in a move into that call: a stun or a lost child
 * clears it, and DoBreeding then sets it again and gives up one turn. Each child refers back to
 * its parent for this purpose.
 */
#include "obstacles/actors/green_slime.h"

#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/pools/spawn_string_effect.h"
#include "engine/motion/animator.h"
#include "obstacles/board_hold.h"
#include "shell/sound_sfx.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

using Effect = SpawnStringEffectType;

constexpr Stunnable::Looks kLooks{.stunStart = {Effect::GreenSlimeParentStunStart, 0.167},
                                  .stunLoop = Effect::GreenSlimeParentStunLoop,
                                  .stunEnd = {Effect::GreenSlimeParentStunEnd, 0.333},
                                  .crushStart = {Effect::GreenSlimeParentDeathStart, 0.417},
                                  .crushLoop = Effect::GreenSlimeParentDeathLoop};

constexpr double kHeaveSeconds = 1.217;
constexpr double kUntilCreep = 0.5;
constexpr double kCreepSoundDelay = 0.3;
constexpr double kCreepSeconds = 0.667;
constexpr double kCreepEffectSeconds = 0.833;
constexpr double kPopEffectSeconds = 1;
constexpr double kPopSeconds = 0.333;

bool HoldsFreeChip(const Slot* cell) { return cell && !cell->GetBlock() && cell->GetChip(); }

// Where new slime comes from, and which of the straight sides it creeps towards.
struct Source {
  Ref<Obstacle> block;
  int way = 0;
};

Source PickSource(const Slot* target) {
  std::vector<Source> sources;
  for (int way = 0; way < std::ssize(Utils::straightSides); ++way) {
    // The way is the direction of the creep, so the cell on the opposite side is looked at: slime
    // to the left of the target is stored with the index of Right.
    const Slot* cell =
        BoardManager::main->GetNearSlot(target->x, target->y, Utils::MirrorSide(Utils::straightSides[way]));
    // Slime of another parent counts as a source too.
    if (cell && (cell->block.As<GreenSlimeParent>() || cell->block.As<GreenSlimeChild>())) {
      sources.push_back({cell->block.As<Obstacle>(), way});
    }
  }
  return sources.empty() ? Source{} : sources[Random::Looks().Range(0, static_cast<int>(sources.size()))];
}

// The four effects of a family are in the order of the straight sides.
Effect Towards(Effect top, int way) { return static_cast<Effect>(static_cast<int>(top) + way); }

}  // namespace

GreenSlimeParent::GreenSlimeParent() : Stunnable(kLooks) {}

void GreenSlimeParent::Initialize() {
  Stunnable::Initialize();
  listSimeChild.clear();
}

void GreenSlimeParent::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  // Hits during the stun effect or its loop are ignored, so several in one move stun it once.
  if (!IsHammerAtWork() && !isCrushed && !isEffecting && !LooksStunned()) StartRoutine(StunnedByCrush());
}

Routine GreenSlimeParent::StunnedByCrush() {
  CanBreeding = false;
  isEffecting = true;
  SoundSFX::PlayCap(SFXIndex::GreenSlimeParentHit);
  co_await ShowStun();
  SoundSFX::PlayCap(SFXIndex::GreenSlimeParentStun);
  isEffecting = false;
}

Routine GreenSlimeParent::CrushByMagicHammer() {
  // Set before the first wait, so a stun clip still playing attaches no loop afterwards and later
  // calls of DoBreeding end at once.
  isCrushed = true;
  co_await ShowRecovery();
  SoundSFX::PlayCap(SFXIndex::GreenSlimeParentHit);
  co_await ShowCrush();
}

Routine GreenSlimeParent::DoBreeding() {
  // A cleared flag costs one turn: the exchange returns false and sets it to true, so this call
  // ends and the next one breeds. A stunned parent keeps its stun loop until that next call, which
  // shows the recovery.
  if (isCrushed || !std::exchange(CanBreeding, true)) co_return;
  BoardHold hold(BoardHold::Kind::Acting, "slime spread");
  co_await ShowRecovery();

  availableSlot.clear();
  searchedSlot.clear();
  FindAvailableSlot(slot);
  Utils::Shuffle(availableSlot);
  if (!availableSlot.empty()) {
    const Ref<Slot> target = availableSlot.front();
    // Not awaited, so both run side by side: the heave lasts 1.217 s, while the creep starts at
    // 0.5 s and ends at about 1.167 s.
    StartRoutine(ShowParentBreedingEffect());
    co_await Seconds(kUntilCreep);
    co_await CreepTo(target);
    // Meanwhile another parent may have taken the cell, or play may have gone on to the next sub-board.
    if (HoldsFreeChip(target) && BoardManager::main->GetSlot(target->Cell()) == target) MakeChild(target);
  }
  hold.Release();
}

// Goes depth first through touching children, whichever parent made them. Each child cell enters
// searchedSlot once, which ends the recursion where children form a ring.
void GreenSlimeParent::FindAvailableSlot(const Slot* cell) {
  for (const Side side : Utils::straightSides) {
    Slot* next = BoardManager::main->GetNearSlot(cell->x, cell->y, side);
    if (HoldsFreeChip(next)) {
      availableSlot.emplace_back(next);
    } else if (next && next->block.As<GreenSlimeChild>() && !std::ranges::count(searchedSlot, next, &Ref<Slot>::Get)) {
      searchedSlot.emplace_back(next);
      FindAvailableSlot(next);
    }
  }
}

Routine GreenSlimeParent::ShowParentBreedingEffect() {
  SoundSFX::PlayCap(SFXIndex::GreenSlimeParentBreed);
  co_await ShowInstead({Effect::GreenSlimeParentBreed, kHeaveSeconds});
  // The body stays hidden while a stun effect plays or once the hammer has struck, as those clips
  // stand in for it.
  ShowBody(!isCrushed && !isEffecting);
  Owner()->Get<Animator>()->Play(IdleAnimationName);
}

Routine GreenSlimeParent::CreepTo(Ref<Slot> target) {
  SoundSFX::PlayCapDelay(this, kCreepSoundDelay, SFXIndex::GreenSlimeMake);
  const Source source = PickSource(target);
  // The slime beside the target may have gone by now; then there is no creep to show and no wait.
  if (!source.block) co_return;

  const Vec3 start = source.block->Owner()->Position();
  const Ref<GreenSlimeChild> child = source.block.As<GreenSlimeChild>();
  if (child) {
    child->ShowBody(false);
    SpawnStringEffect::Play(Towards(Effect::GreenSlimeBreedingStartT, source.way), start, kCreepSeconds);
  }
  SpawnStringEffect::Play(Towards(Effect::GreenSlimeBreedingEndT, source.way), start, kCreepEffectSeconds);
  co_await Seconds(kCreepSeconds);
  // The child may have been hit during the wait, or be gone altogether.
  if (child) child->ShowBody(!child->destroying);
}

void GreenSlimeParent::MakeChild(Slot* target) {
  auto* child = BlockInterface::Place<GreenSlimeChild>("Obstacle_Slime_idle", "GreenSlimeChild_", target);
  child->Initialize(this);
  listSimeChild.emplace_back(child);
}

void GreenSlimeChild::Initialize(GreenSlimeParent* parent) {
  parentSlime = parent;
  Initialize();
}

void GreenSlimeChild::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  if (!TakeHit()) return;
  destroying = true;
  StartRoutine(delayCrush());
  // The flag does not add up: three children lost in one move still cost the parent a single turn.
  if (parentSlime) parentSlime->CanBreeding = false;
}

Routine GreenSlimeChild::delayCrush() {
  SoundSFX::PlayCap(SFXIndex::GreenSlimeRemove);
  ShowBody(false);
  SpawnStringEffect::Play(Effect::GreenSlimePop, Position(), kPopEffectSeconds);
  // The chip is free after 0.333 s, while the pop plays on to 1 s.
  co_await Seconds(kPopSeconds);
  Uncover();
}

}  // namespace trellway
