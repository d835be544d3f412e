/*
 * Moves chips between cells frame by frame and settles whether a swap stands. SwapTwoItem lets a
 * request through, then SwapRoutine slides the pair while `swapping` is held, so a second request
 * is refused until EndSwap. The slide alters positions only; the cells are exchanged when it ends,
 * and a swap without a match runs backwards and is undone. A pair that mixes leaves this path
 * before any exchange. Chips can go back to their pool during a wait, hence the SameLife checks.
 */
#include "board/moves/animation_assistant.h"

#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "board/moves/lightning.h"
#include "chips/mixes/bomb_mix_effect.h"
#include "engine/draw/line_renderer.h"
#include "engine/time.h"
#include "level/map_data.h"
#include "services/analytics/app_event_manager.h"
#include "session/busy_hold.h"
#include "session/game_main.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound_sfx.h"

namespace trellway {
namespace {

constexpr double swapDuration = 0.2;
// The sine peaks at 1 halfway, where both chips are at the same point of the path and stand 0.2 to
// either side of it, 0.4 apart.
constexpr double kSwapArc = 0.2;

// The shake leans to -10 degrees, makes seven yoyo swings, the last of which ends at +10, and
// returns upright: 0.05 + 7 * 0.06 + 0.05 = 0.52 seconds.
constexpr double kShakeDegrees = 10;
constexpr double kShakeLeanSeconds = 0.05;
constexpr double kShakeSwingSeconds = 0.06;
constexpr int kShakeSwings = 7;

constexpr double kTeleportScalePerSecond = 10;
constexpr double kTeleportArrivalScale = 0.2;
constexpr int kLightningBends = 5;

// Two chips on their way past each other.
struct Swap {
  // Both chips must have a cell. The cells are noted here because Cell() changes with the
  // exchange, while the way back still needs the old ones.
  Swap(Chip* moved, Chip* other)
      : a(moved),
        b(other),
        slotA(moved->Cell()),
        slotB(other->Cell()),
        isMix(BombMixEffect::ContainsPair(moved->chipType, other->chipType)) {}

  // False once a chip has left the board.
  bool IsIntact() const { return a.SameLife() && b.SameLife() && a->Cell() && b->Cell(); }

  // `bow` is 1 on the way there, -1 on the way back and 0 at either end. In a mix, `b` stays and `a` slides onto it.
  void Place(double fraction, double bow) const {
    const Vec3 normal = SideVector(slotA->x == slotB->x ? Side::Right : Side::Top);
    const Vec3 arc = normal * (bow * kSwapArc * std::sin(fraction * kPi));
    a->Owner()->SetPosition(Lerp(slotA->Position(), slotB->Position(), fraction) + arc);
    if (!isMix) b->Owner()->SetPosition(Lerp(slotB->Position(), slotA->Position(), fraction) - arc);
  }

  void Arrive(double fraction) const {
    Place(fraction, 0);
    a->movementID = b->movementID = GameMain::main->GetMovementID();
  }

  Ref<Chip> a;
  Ref<Chip> b;
  Ref<Slot> slotA;
  Ref<Slot> slotB;
  bool isMix;
};

bool IsFree(const Chip* chip) { return chip && chip->Cell() && !chip->Cell()->GetBlock(); }

bool MaySwap(const Chip* a, const Chip* b) {
  return IsFree(a) && IsFree(b) && a->chipType != ChipType::MouseChip && b->chipType != ChipType::MouseChip &&
         GameMain::main->MayPlayerAct();
}

// Analytics wants to know whether the first move followed the tutorial.
void NoteFirstMove(const Swap& swap) {
  if (GameMain::main->MoveCount() != MapData::main->moveCount) return;
  const BoardManager& board = *BoardManager::main;
  const MapBoardData& data = *board.boardData;
  int followed = 0;
  // A coordinate of -1 means that there is no tutorial move, which leaves 0; otherwise 1 is a
  // followed move and -1 any other.
  if (data.tutorial1X != -1 && data.tutorial1Y != -1 && data.tutorial2X != -1 && data.tutorial2Y != -1) {
    followed = board.IsTutorialPair(swap.slotA->Cell(), swap.slotB->Cell()) ? 1 : -1;
  }
  AppEventManager::m_TempBox->didAreaTutorialPlay = followed;
}

// The colour that a mix works on, and then the other chip's.
std::pair<int, int> MixColors(const Chip& a, const Chip& b) {
  const auto involves = [&](ChipType type) { return a.chipType == type || b.chipType == type; };
  // The rainbow's partner comes first: a rainbow `a` with a `b` of id 3 gives {3, a.id}.
  if (involves(ChipType::RainbowBomb)) {
    return b.chipType == ChipType::RainbowBomb ? std::pair(a.id, b.id) : std::pair(b.id, a.id);
  }
  if (involves(ChipType::CandyChip)) return {std::max(a.id, b.id), std::min(a.id, b.id)};
  return {a.id, b.id};
}

void StartMix(const Swap& swap, Side side) {
  // Ids and types are read before HideChip, so the mix does not depend on what hiding does to the
  // chips.
  const auto [targetId, subId] = MixColors(*swap.a, *swap.b);
  const ChipType typeA = swap.a->chipType;
  const ChipType typeB = swap.b->chipType;
  swap.a->HideChip(/*enableCollect=*/true);
  swap.b->HideChip(/*enableCollect=*/true);
  BombMixEffect::Mix(typeA, typeB, swap.slotB->slotForChip, swap.slotA->slotForChip, targetId, subId, side);
}

}  // namespace

void AnimationAssistant::SwapTwoItem(Chip* a, Chip* b, Side side) {
  if (GameMain::main->isPlaying && !Swaping() && MaySwap(a, b)) StartRoutine(SwapRoutine(a, b, side));
}

Routine AnimationAssistant::SwapRoutine(Ref<Chip> a, Ref<Chip> b, Side side) {
  const Ref<GameMain> game = GameMain::main;
  const Swap swap(a, b);
  NoteFirstMove(swap);
  game->EventCounter();
  game->TurnStart();
  swapping = BusyHold(&GameMain::animate, "swap");
  SoundSFX::Play(SFXIndex::BlockSwap);

  double progress = 0;
  while (progress < swapDuration - kTimeTolerance) {
    swap.Place(progress / swapDuration, 1);
    progress += Time::DeltaTime();
    co_await NextFrame();
    if (!swap.IsIntact()) co_return EndSwap();
  }
  swap.Arrive(1);

  if (swap.isMix) {
    EndSwap();
    StartMix(swap, side);
    co_return game->TurnEnd();
  }

  a->swapDirection = b->swapDirection = SwapDiagonalType::None;
  // MatchAnaliz must see the board as the swap would leave it, so the cells change first. A match
  // at either cell is enough, and forceSwap skips the test.
  swap.slotB->SetChip(a);
  swap.slotA->SetChip(b);
  if (forceSwap || swap.slotA->slotForChip->MatchAnaliz() || swap.slotB->slotForChip->MatchAnaliz()) {
    ++game->swapEvent;
    if (game->CurrentTurn() == VSTurn::Player) game->TurnEnd();
  } else {
    SoundSFX::Play(SFXIndex::BlockMismatch);
    ++AppEventManager::m_TempBox->GameUnMatchedMoveBlockCount;
    // `progress` may have run past 0.2, say to 0.21, so the fraction is clamped to 1 for the first
    // step back.
    while (progress > kTimeTolerance) {
      swap.Place(Clamp01(progress / swapDuration), -1);
      progress -= Time::DeltaTime();
      co_await NextFrame();
      if (!swap.IsIntact()) co_return EndSwap();
    }
    swap.Arrive(0);
    // The cells stayed exchanged on the way back; without this the board would hold each chip in
    // the other's cell.
    swap.slotB->SetChip(b);
    swap.slotA->SetChip(a);
  }
  game->firstChipGeneration = false;
  EndSwap();
}

void AnimationAssistant::SwapTwoItemNow(Chip* a, Chip* b) {
  if (a == b || !IsFree(a) || !IsFree(b)) return;
  a->movementID = b->movementID = GameMain::main->GetMovementID();
  // Kept before the first SetChip, after which a->Cell() is no longer the old cell.
  Slot* slotA = a->Cell();
  b->Cell()->SetChip(a);
  slotA->SetChip(b);
}

void AnimationAssistant::ShakeChip(Chip* chip) {
  // A finger that rests on a block asks for this in every frame.
  if (!chip || (chip == shaken && shake.IsPlaying())) return;
  Object* object = chip->Owner();
  shaken = chip;
  shake = Tween::Sequence(object)
              .Append(Tween::Rotate(object, -kShakeDegrees, kShakeLeanSeconds))
              .Append(Tween::Rotate(object, kShakeDegrees, kShakeSwingSeconds).SetLoops(kShakeSwings, LoopType::Yoyo))
              .Append(Tween::Rotate(object, 0, kShakeLeanSeconds));
}

void AnimationAssistant::TeleportChip(Chip* chip, Slot* target) {
  if (chip->Cell()) StartRoutine(TeleportRoutine(chip, target));
}

Routine AnimationAssistant::TeleportRoutine(Ref<Chip> chip, Ref<Slot> target) {
  const Ref<Object> object = chip->Owner();
  const Ref<TrailRenderer> trail = object->GetInChildren<TrailRenderer>();
  // With a time of 0 the trail draws no streak across the jump; the old value is put back after
  // the move.
  const double trailTime = trail ? std::exchange(trail->time, 0) : 0;

  for (double scale = object->LocalScale().x; scale > 0 && chip.SameLife();) {
    scale -= kTeleportScalePerSecond * Time::DeltaTime();
    object->SetLocalScale(std::max(scale, 0.0));
    co_await NextFrame();
  }

  // The target may have been filled while the chip shrank. Then the chip stays where it was and
  // grows back there.
  if (chip.SameLife() && chip->Cell() && target && !target->GetChip()) {
    const Color color = Chip::IsColorId(chip->id) ? Chip::colors[chip->id] : kWhite;
    // Made before SetChip, while chip->Cell() is still the cell it leaves.
    const Ref<Lightning> lightning =
        Lightning::CreateLightning(color, kLightningBends, chip->Cell()->Owner(), target->Owner());
    target->SetChip(chip);
    object->SetPosition(target->Position());
    co_await NextFrame();
    // Without an end the lightning removes itself in its next Update and fades.
    if (lightning) lightning->end = nullptr;
  }
  co_await NextFrame();
  if (trail) trail->time = trailTime;

  for (double scale = kTeleportArrivalScale; scale < Chip::baseScale.x && chip.SameLife();) {
    scale += kTeleportScalePerSecond * Time::DeltaTime();
    object->SetLocalScale(std::min(scale, Chip::baseScale.x));
    co_await NextFrame();
  }
}

}  // namespace trellway
