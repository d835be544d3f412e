/*
 * Swaps a crow with a chip beside it, or, for the magical kind, takes a neighbour that is neither
 * a simple chip nor a bring-down. Both kinds run the same code and differ through a CrowBreed
 * record, from which it reads effects, goal and timing. While a routine waits, effects stand in
 * for the hidden body, and marks on the chip keep other crows from choosing it. A hit sets
 * destroying at once, and a walk or attack that ends later reads it before it shows the body
 * again.
 */
#include "obstacles/actors/crow.h"

#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/chip.h"
#include "chips/pools/spawn_string_game_playing.h"
#include "engine/motion/tween.h"
#include "obstacles/movers/cell_contents.h"
#include "session/game_main.h"
#include "shell/sound_sfx.h"
#include "shell/util/utils.h"

namespace trellway {

// All that the two kinds of crow differ in, apart from the attack.
struct CrowBreed {
  IdleAnimationType idle;
  CollectBlockType goal;
  SpawnStringGamePlayingType walking;
  SpawnStringGamePlayingType hit;
  SpawnStringGamePlayingType leaving;
  // Walk hands this test to ChooseChip: a common crow minds only the lock of another walk, a
  // magical one also the claim of an attack.
  bool (*mayWalkTo)(const Chip&);
  double scale;
  // Walk delays the flight by this much and shortens it by the same, so it still ends with the
  // wait.
  double takeOffSeconds;
  bool criesWhenHit;
};

namespace {

using Effect = SpawnStringGamePlayingType;

constexpr double kHitSeconds = 0.583;
constexpr double kEscapeSeconds = 0.583;
constexpr Vec3 kEscapeWay{-kCellSize, kCellSize, 0};
constexpr double kSwellDelay = 0.1;

// The chip goes 0.26 + 0.34 + 0.1 = 0.7 s after the claim, and the body is back 0.4 s later, at
// 1.1 s, just before the effect ends at 1.117 s.
constexpr double kSpellEffectSeconds = 1.117;
constexpr double kUntilSpellSound = 0.26;
constexpr double kUntilSpellLands = 0.34;
constexpr double kSmokeSeconds = 0.667;
constexpr double kUntilChipGoes = 0.1;
constexpr double kAfterSpell = 0.4;

bool IsUnlocked(const Chip& chip) { return !chip.isLockOnCrowMove; }
bool IsUnclaimed(const Chip& chip) { return IsUnlocked(chip) && !chip.targetAttakMagicCrow; }
// The walk lock is not tested here, so a chip that is changing places with a crow can still be
// prey.
bool IsPrey(const Chip& chip) {
  return !chip.targetAttakMagicCrow && chip.chipType != ChipType::SimpleChip && chip.chipType != ChipType::BringDown;
}

constexpr CrowBreed kCommon{.idle = IdleAnimationType::Crow,
                            .goal = CollectBlockType::Crow,
                            .walking = Effect::CrowMove,
                            .hit = Effect::CrowBeAttacked,
                            .leaving = Effect::CrowRemove,
                            .mayWalkTo = IsUnlocked,
                            .scale = 0.9,
                            .takeOffSeconds = 0.0833,
                            .criesWhenHit = true};
constexpr CrowBreed kMagical{.idle = IdleAnimationType::MagicalCrow,
                             .goal = CollectBlockType::MagicalCrow,
                             .walking = Effect::MagicalCrowMove,
                             .hit = Effect::MagicalCrowBeAttacked,
                             .leaving = Effect::MagicalCrowRemove,
                             .mayWalkTo = IsUnclaimed,
                             .scale = 0.8,
                             .takeOffSeconds = 0,
                             .criesWhenHit = false};

void Steal(Chip* chip) {
  // Only as many crackers are made as the goal needs, so a stolen one has to be made again.
  if (chip->chipType == ChipType::OreoCracker) --GameMain::main->createdBringDownCount;
  chip->HideChip(/*enableCollect=*/true);
}

}  // namespace

Crow::Crow() : Crow(kCommon) {}

// The breed is kept by reference, so it has to outlive the crow, as the two constants above do.
Crow::Crow(const CrowBreed& breed) : Obstacle({.hammer = true, .candyPack = true}), breed(breed) {
  aniType = breed.idle;
}

void Crow::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  if (!TakeHit()) return;
  destroying = true;
  StartRoutine(RemoveCrow());
}

// Returns null, with the crow still facing as before, when no straight neighbour passes.
Chip* Crow::ChooseChip(bool (*isWanted)(const Chip&)) {
  std::vector<std::pair<Side, Chip*>> choices;
  for (const Side side : Utils::straightSides) {
    const Slot* cell = BoardManager::main->GetNearSlot(slot->x, slot->y, side);
    Chip* chip = cell && !cell->GetBlock() ? cell->GetChip() : nullptr;
    if (chip && isWanted(*chip)) choices.emplace_back(side, chip);
  }
  if (choices.empty()) return nullptr;

  const auto [side, chip] = choices[Random::Range(0, static_cast<int>(choices.size()))];
  // A step up or down keeps the last sideways direction. Facing makes a sign of it: Right gives -1
  // and mirrors the body, Left and Null give 1.
  if (side == Side::Right || side == Side::Left) dir = side;
  ObjHide->SetLocalScale(Facing() * breed.scale);
  return chip;
}

Routine Crow::Walk() {
  const Ref<Chip> chip = ChooseChip(breed.mayWalkTo);
  if (!chip) co_return;
  const Ref<Slot> target = chip->Cell();
  constexpr double kSeconds = GameMain::CrowMovingTime;
  // No wait lies between the choice and this lock, so two walking crows cannot take the same chip.
  chip->isLockOnCrowMove = true;
  ShowBody(false);
  SoundSFX::PlayCap(SFXIndex::CrowMove);

  Object* flight = SpawnStringGamePlaying::Play(breed.walking, Position(), kSeconds);
  flight->SetLocalScale(Facing());
  Tween::Move(flight, target->Position(), kSeconds - breed.takeOffSeconds)
      .SetEase(Ease::Linear)
      .SetDelay(breed.takeOffSeconds);
  // Only the picture slides here; the cells change contents after the wait.
  const Tween slide = Tween::Move(chip->Owner(), slot->Position(), kSeconds).SetEase(Ease::Linear);
  co_await Seconds(kSeconds);

  // The slide must not go on after the chip is placed below, or it could pull it off its spot.
  slide.Kill();
  // The chip may have gone during the wait, so the lock is cleared only on the one that was
  // locked.
  if (chip.SameLife()) chip->isLockOnCrowMove = false;
  Slot* home = slot;
  // Both cells are lifted before either is filled, because each content goes where the other was.
  const CellContents bird = CellContents::LiftFrom(home);
  const CellContents candy = CellContents::LiftFrom(target);
  candy.PutInto(home);
  bird.PutInto(target);
  candy.PlaceAt({});
  bird.PlaceAt({});
  ShowBody(!destroying);
}

Routine Crow::RemoveCrow() {
  // Leaves the list before the first wait, so code that goes through it no longer finds a crow
  // that is on its way out.
  std::erase_if(BoardManager::main->listCrowBlock, [this](const Crow* crow) { return crow == this; });
  if (breed.criesWhenHit) SoundSFX::PlayCap(SFXIndex::CrowHit);
  GameMain::main->PrevThrowCollectItem(breed.goal);
  ShowBody(false);
  SpawnStringGamePlaying::Play(breed.hit, Position(), kHitSeconds);
  co_await Seconds(kHitSeconds);
  FlyAway();
  Vanish();
}

// To the goal's icon or, when no goal wants it, off into the sky.
void Crow::FlyAway() {
  GameMain& game = *GameMain::main;
  Object* bird = SpawnStringGamePlaying::SpawnAt(breed.leaving, Position());
  const bool isWanted = game.countOfEachTargetCount[breed.goal] > 0;
  SoundSFX::PlayCap(isWanted ? SFXIndex::CrowFly : SFXIndex::CrowFlyShort);
  if (!isWanted) {
    for (auto* sprite : bird->GetAllInChildren<SpriteRenderer>()) Tween::Fade(sprite, 0, kEscapeSeconds);
    Tween::LocalMove(bird, bird->LocalPosition() + kEscapeWay, kEscapeSeconds);
    // Run by the game and not by the crow, because RemoveCrow calls Vanish as soon as this method
    // returns.
    game.StartRoutine(Utils::LookAtTarget(bird, kEscapeSeconds));
  }
  // Reached whether the goal wants the crow or not, so the PrevThrowCollectItem call in RemoveCrow
  // is followed by this one in both cases.
  game.ThrowCollectItem(bird, breed.goal, kSwellDelay, PoolManager::PoolGamePlaying());
}

MagicalCrow::MagicalCrow() : Crow(kMagical) {}

void MagicalCrow::PlayIdleAnimation(IdleAnimationType type, AnimationProperty* prop) {
  if (type != IdleAnimationType::Crow) Crow::PlayIdleAnimation(type, prop);
}

Routine MagicalCrow::DoMoveCrow() {
  // An attack takes the place of the step, so the crow keeps its cell for this move.
  if (Chip* prey = ChooseChip(IsPrey)) {
    co_await Attack(prey);
    co_return;
  }
  co_await NextFrame();  // By then every attacker has claimed its prey.
  co_await Walk();
}

Routine MagicalCrow::DoMoveNormal() {
  co_await Walk();
  if (Chip* prey = ChooseChip(IsPrey)) co_await Attack(prey);
}

Routine MagicalCrow::Attack(Ref<Chip> prey) {
  // The spell is aimed at the cell: what lies there when it lands is stolen, even if the prey has
  // been moved away.
  const Ref<Slot> target = prey->Cell();
  ++GameMain::main->magicalCrowHitCount;
  prey->targetAttakMagicCrow = this;
  ShowBody(false);
  SpawnStringGamePlaying::Play(Effect::MagicalCrowAttack, Position(), kSpellEffectSeconds)
      ->SetLocalScale(Facing() * breed.scale);
  co_await Seconds(kUntilSpellSound);
  SoundSFX::PlayCap(SFXIndex::CrowBoomBlock);
  co_await Seconds(kUntilSpellLands);
  SpawnStringGamePlaying::Play(Effect::MagicalCrowAttackedBlock, target->Position(), kSmokeSeconds);
  co_await Seconds(kUntilChipGoes);

  if (Chip* chip = target->GetChip()) Steal(chip);
  if (prey.SameLife()) prey->targetAttakMagicCrow = nullptr;  // A walking crow has moved it out of the way.
  co_await Seconds(kAfterSpell);
  ShowBody(!destroying);
}

}  // namespace trellway
