/*
 * Takes a chip from spawn to its return to the pool: it moves towards its holder frame by frame,
 * and ends crushed, hidden or drawn into a new special. Chip and holder point at each other, and
 * that link has to be broken when the chip leaves. While a chip falls or is matched it holds one
 * of GameMain's busy counts, so each path that ends the state has to release the hold.
 */
#include "chips/chip.h"

#include <algorithm>
#include <utility>

#include "board/cells/block_interface.h"
#include "board/cells/slot.h"
#include "board/cells/slot_gravity.h"
#include "board/manager/board_manager.h"
#include "board/moves/animation_assistant.h"
#include "chips/pools/pool_manager.h"
#include "chips/pools/spawn_string_block.h"
#include "engine/draw/graphic.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/time.h"
#include "session/game_main.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound_sfx.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

constexpr double kSpawnVelocity = 1;
constexpr double kFallStartVelocity = 2;
// A chip that is off its cell's centre by no more than this glides back without counting as falling.
constexpr double kFallDistance = 0.1;
constexpr double kClickSeconds = 0.5;
constexpr std::array kColorNames{"red", "orange", "yellow", "green", "blue", "purple"};
// By power id: ordinary chips, line bombs, the area bomb, and the rainbow and the candy.
constexpr std::array kPotentials{1, 7, 12, 5};

}  // namespace

std::string Chip::ColoredSpriteName(std::string_view stem, int colorId) {
  // The cast turns kNoColor into a huge index, so at() throws instead of reading outside the
  // names.
  return std::string(stem) + "_" + kColorNames.at(static_cast<std::size_t>(colorId));
}

void Chip::Awake() { aniController = Owner()->Get<Animator>(); }

void Chip::OnSpawned() {
  movementID = 0;
  fallTrail = {};
  velocity = kSpawnVelocity;
  canMove = true;
  isMuteki = destroing = isCandyMix = isCombineBomb = sparesOwnBlock = isCollected = false;
  isPlayingClickAnimation = isLockOnCrowMove = false;
  targetAttakMagicCrow = nullptr;
  StopBounceEffect();
  // A new chip counts as falling even when it is spawned in place; RunDrop then lands it, which
  // releases the hold.
  fallHold = BusyHold(&GameMain::gravity, "falling chip");

  Owner()->SetLocalScale(1);
  if (baseBlockAnimatedObject) baseBlockAnimatedObject->SetLocalPosition(Vec3{});
  if (aniController) aniController->SetBool("isHint", false);
  Utils::EnableAllSpriteRenderer(Owner());
}

// Dropping both holds here keeps a chip that leaves in mid-fall or mid-crush from blocking the
// board for good.
void Chip::OnDespawned() {
  ParentRemove();
  SetMatching(false);
  fallHold.Release();
  Owner()->SetLocalScale(baseScale);
  if (auto* picture = Owner()->GetInChildren<SpriteRenderer>()) picture->color = kWhite;
}

void Chip::Update() {
  RunDrop();
  if (isMuteki) CountInvulnerability();
}

// ---- State

Slot* Chip::Cell() const { return parentSlot ? parentSlot->slot.Get() : nullptr; }

void Chip::ParentRemove() {
  // The holder may have another chip by now, or never have had this one (isCandyMix), so its
  // pointer is cleared only if it still names this chip.
  if (parentSlot && parentSlot->chip == this) parentSlot->chip = nullptr;
  parentSlot = nullptr;
}

void Chip::SetMatching(bool matching) {
  if (!matching) return matchHold.Release();
  if (!matchHold.IsHeld()) matchHold = BusyHold(&GameMain::matching, "matching chip");
}

void Chip::SetMutekiTime(double sec) {
  isMuteki = true;
  mutekiDurationTime = 0;
  mutekiSetTime = sec;
}

void Chip::CountInvulnerability() {
  if (mutekiDurationTime < mutekiSetTime && GameMain::main && !GameMain::main->CanIMatch()) {
    mutekiDurationTime += Time::DeltaTime();
  } else {
    isMuteki = false;
  }
}

int Chip::GetPotential(int power) { return power >= 0 && power < std::ssize(kPotentials) ? kPotentials.at(power) : 0; }

// With nothing falling, the flags alone decide. While gravity is busy, the chip must also be at
// rest in its holder, with no gap beside it.
bool Chip::IsMatchable() const {
  if (!HasColor() || destroing || isCombineBomb || !canMove || !GameMain::main) return false;
  if (GameMain::main->Busy(BusyKind::Gravity) == 0) return true;
  return parentSlot && !IsFalling() && velocity == 0 &&
         SamePlace(Owner()->Position(), parentSlot->Owner()->Position()) && !IsBesideGap();
}

// Next to an empty cell, the chip is about to move.
bool Chip::IsBesideGap() const {
  // Reads parentSlot unchecked; IsMatchable tests it earlier in the same condition.
  return std::ranges::any_of(Utils::straightSides, [this](Side side) {
    const Slot* beside = (*parentSlot)[side];
    return beside && beside->gravity && !beside->GetShadow() && !beside->GetChip();
  });
}

// ---- Falling

bool Chip::IsFallAllowed() {
  const GameMain* game = GameMain::main;
  return game && (game->isPlaying || game->isGameResult) && !game->doingStartCameraTween && game->CanIGravity();
}

// Off its cell the chip moves; on it, and still counted as falling, it lands. A falling chip that
// has lost its holder lands too, which frees the gravity count.
void Chip::RunDrop() {
  if (destroing || isCombineBomb || !canMove) return;
  const SlotForChip* holder = parentSlot;
  const bool isAway = holder && !SamePlace(Owner()->Position(), holder->Owner()->Position());
  if ((!isAway && !IsFalling()) || !IsFallAllowed()) return;
  if (isAway) {
    FallTowards(holder->Owner()->Position());
  } else {
    Land();
  }
}

void Chip::FallTowards(const Vec3& target) {
  const Vec3 lastPosition = Owner()->Position();
  if (!IsFalling() && glm::distance(lastPosition, target) > kFallDistance) {
    velocity = kFallStartVelocity;
    Owner()->SetLocalScale(dropScale);
    fallHold = BusyHold(&GameMain::gravity, "falling chip");
  }
  // From the starting speed of 2, the limit of 1000 is reached after about half a second: 998 /
  // 2000 = 0.499.
  velocity = std::min(velocity + acceleration * Time::DeltaTime(), velocityLimit);
  const double step = velocity * Time::DeltaTime();

  Vec3 position{lastPosition.x, lastPosition.y, target.z};
  // An axis closer than one step snaps to the target, or the chip would overshoot it.
  if (std::abs(position.x - target.x) < step) position.x = target.x;
  if (std::abs(position.y - target.y) < step) position.y = target.y;

  Vec3 goal = target;
  if (SamePlace(position, target)) {
    Owner()->SetPosition(target);
    // A board that is being left has no gravity any more: a chip still on its way there stays in its cell.
    if (const Ref<SlotGravity>& gravity = Cell()->slotGravity) gravity->GravityReaction();
    // GravityReaction may have given the chip a new holder, so the goal is read again. If it is
    // the same, the chip stays, and the next RunDrop can land it.
    goal = parentSlot->Owner()->Position();
    if (SamePlace(goal, target)) return;
    position = lastPosition;  // Handed on: it passes through the cell without a stop.
  }
  // Each axis gives -1, 0 or 1, so a chip moves straight or at 45 degrees. With 30 to go across
  // and 80 down, it goes diagonally until x has snapped, then straight down, at the same speed.
  const auto way = [](double from, double to) { return SamePlace(from, to) ? 0.0 : std::copysign(1.0, to - from); };
  Owner()->SetPosition(position + Normalized({way(position.x, goal.x), way(position.y, goal.y), 0}) * step);
}

void Chip::Land() {
  velocity = 0;
  Owner()->SetLocalScale(baseScale);
  fallHold.Release();
  // A shuffleOrder below eventCount asks for another look for moves: with both at 8 it becomes 7,
  // while a 5 stays 5.
  GameMain& game = *GameMain::main;
  // A chip that a block lets go of late falls with no event, and may take the last move with it.
  game.shuffleOrder = std::min(game.shuffleOrder, game.eventCount - 1);
  SetBoundEffect();
}

bool Chip::isBouncePlaying() const { return Time::Now() < bounceEndTime; }

void Chip::SetBoundEffect() {
  if (aniController && !isBouncePlaying()) {
    aniController->SetTrigger("setBounce");
    bounceEndTime = Time::Now() + GameMain::BounceTweenTime;
  }
  GameMain::main->PlaySoundBlockDrop();
}

// ---- The player's touch

void Chip::OnClick() {
  if (!aniController || isPlayingClickAnimation || PopupManager::Instance()->CurrentPopup) return;
  aniController->SetTrigger("setClick");
  isPlayingClickAnimation = true;
  // Both grow, so that a tap ends the hint but does not ask for another look for moves.
  GameMain::main->EventCounter();
  ++GameMain::main->shuffleOrder;
  CallLater(kClickSeconds, [this] { EndOfClickAnimation(); });
  SoundSFX::Play(SFXIndex::ClickBlock);
}

void Chip::Swap(Side side) {
  const Slot* beside = parentSlot ? (*parentSlot)[side] : nullptr;
  if (beside) AnimationAssistant::main->SwapTwoItem(this, beside->GetChip(), side);
}

// ---- Coming and going

void Chip::ShowCreateEffect() {
  Owner()->SetLocalScale(baseScale);
  Utils::DisableAllSpriteRenderer(Owner());
}

void Chip::ShowMakeEffect(SpawnStringBlockType kind, double heldSeconds, double seconds) {
  // Named with its class because kinds call this method from their own ShowCreateEffect, and a
  // virtual call would come back here without end.
  Chip::ShowCreateEffect();
  // Spawned after the chip is hidden, as the effect is its child and would be hidden too.
  Object* effect = SpawnStringBlock::SpawnUnder(kind, Owner());
  Utils::EnableAllSpriteRenderer(effect);  // Its last chip may have hidden it along with itself.
  StartRoutine(RunMakeEffect(effect, heldSeconds, seconds));
}

Routine Chip::RunMakeEffect(Ref<Object> effect, double heldSeconds, double seconds) {
  if (heldSeconds > 0) {
    canMove = false;
    co_await Seconds(heldSeconds);
    // A chip crushed during the wait has to stay still.
    canMove = !destroing;
  }
  co_await Seconds(seconds - heldSeconds);
  if (effect.SameLife()) ReturnToPool(effect);
  if (!destroing) Utils::EnableAllSpriteRenderer(Owner());
}

void Chip::DestroyChip(int fromCrushId, Side crushDir, bool ignoreBlockCrush) {
  const Slot* cell = Cell();
  if (!destroyable || destroing || !cell) return;
  StopBounceEffect();

  BlockInterface* block = ignoreBlockCrush ? nullptr : cell->GetBlock();
  if (block && !block->destroying) {
    block->BlockCrush(fromCrushId, kNoColor);
  } else {
    // Set before TakeCrush, because the routine started there may read it, as LineBomb's does
    // before it hits its own cell.
    sparesOwnBlock = ignoreBlockCrush;
    TakeCrush(fromCrushId, crushDir);
  }
}

void Chip::TakeCrush(int /*fromCrushId*/, Side /*crushDir*/) {
  // Set first, so a blast that comes back to this chip stops at the test in DestroyChip.
  destroing = true;
  CommonCrush(true);
  swapDirection = SwapDiagonalType::None;
  StartRoutine(DestroyChipFunction());
  GameMain::main->PlaySoundBlockRemove();
}

// TakeCrush does not return the chip to its pool, so a kind that overrides this has to do it.
Routine Chip::DestroyChipFunction() { co_return; }

void Chip::BeginCrush() {
  canMove = false;
  SetMatching(true);
}

void Chip::CommonCrush(bool enableCollect) {
  // The exchange runs last, so the flag is set only by a crush that counts, and a second one in
  // the same life adds nothing.
  if (enableCollect && HasColor() && !std::exchange(isCollected, true)) {
    GameMain::main->DecreaseCollectCandy(Owner()->Position(), id);
  }
}

void Chip::HideChip(bool enableCollect) {
  if (destroing) return;
  destroing = true;
  CommonCrush(enableCollect);
  ReturnToPool(Owner());
}

void Chip::CombineBomb(int toX, int toY) {
  // Keeps RunDrop from pulling against the tween. destroing stays false, or HideChip would return
  // early at the end.
  isCombineBomb = true;
  CommonCrush(true);
  Tween::Move(Owner(), BoardManager::main->GetSlotPosition(toX, toY), GameMain::BlockDropDelayTime);
  StartRoutine(FinishCombine());
}

Routine Chip::FinishCombine() {
  co_await Seconds(GameMain::BlockDropDelayTime);
  // The holder is freed even if a crush has begun meanwhile and HideChip does nothing.
  ParentRemove();
  HideChip(false);
}

}  // namespace trellway
