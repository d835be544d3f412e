/*
 * Turns the pointer into at most one move per press. Each frame Update reads the pointer: Press
 * notes a chip, or moves the noted one if a second tap falls on its neighbour, and Drag watches
 * how far the held pointer has gone. Both ways end in MovePressedChip, which clears `pressedChip`
 * and asks the chip to swap or a candy to roll.
 */
#include "board/moves/control_assistant.h"

#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "board/moves/animation_assistant.h"
#include "chips/candy_chip.h"
#include "chips/mixes/bomb_mix_effect.h"
#include "engine/draw/camera.h"
#include "engine/input.h"
#include "engine/time.h"
#include "session/game_main.h"
#include "shell/popups/popup_manager.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

constexpr double kSwapDrag = 30;
constexpr double waitingLimitTime = 1;

// The straight side nearest to the drag; an exact diagonal counts as vertical.
Side SideOfDrag(const Vec2& drag) {
  if (std::abs(drag.y) >= std::abs(drag.x)) return drag.y > 0 ? Side::Top : Side::Bottom;
  return drag.x > 0 ? Side::Right : Side::Left;
}

// `neighbour` must not be null, or it would match a missing neighbour at the edge of the board.
Side SideOfNeighbour(const Slot* from, const Slot* neighbour) {
  for (const Side side : Utils::straightSides) {
    if (from && from->nearSlot[side] == neighbour) return side;
  }
  return Side::Null;
}

}  // namespace

bool ControlAssistant::AcceptsSwaps() { return GameMain::main && GameMain::main->MayPlayerAct(); }

void ControlAssistant::Update() {
  const GameMain* game = GameMain::main;
  if (Time::Scale() == 0 || !game) return;
  if (!game->isGameResult) HandlePointer();
  if (firstTap && game->isPlaying) waitingTimeAfterFirstTap += Time::DeltaTime();
  // A chip stays picked for one second of play after its press; a second tap must come before
  // that.
  if (waitingTimeAfterFirstTap > waitingLimitTime) {
    waitingTimeAfterFirstTap = 0;
    firstTap = false;
    ReleasePressedChip();
  }
}

Slot* ControlAssistant::GetSlotFromTouch() const {
  const BoardManager& board = *BoardManager::main;
  if (!board.slotGroup) return nullptr;
  const Vec3 point = board.slotGroup->ToLocal(controlCamera->ScreenToWorld(Input::PointerPosition()));
  // Rounding picks the nearest cell: 2.4 cells from the first one is column 2, 2.6 is column 3.
  const Vec3 cells = (point - CellOffset(0, 0)) / kCellSize;
  return board.GetSlot(static_cast<int>(std::lround(cells.x)), static_cast<int>(std::lround(cells.y)));
}

void ControlAssistant::HandlePointer() {
  if (!pressedChip.SameLife()) ReleasePressedChip();
  if (Input::Pressed()) Press();
  if (Input::Held() && pressedChip) Drag();
}

void ControlAssistant::Press() {
  const Slot* cell = GetSlotFromTouch();
  if (!cell) return;
  if (const Side side = pressedChip ? SideOfNeighbour(pressedChip->Cell(), cell) : Side::Null; side != Side::Null) {
    return MovePressedChip(side);
  }
  pressedChip = cell->GetChip();
  pressPoint = Input::PointerPosition();
  if (!pressedChip) return;
  firstTap = true;
  waitingTimeAfterFirstTap = 0;
}

void ControlAssistant::Drag() {
  const Slot* cell = GetSlotFromTouch();
  if (!cell || cell->GetBlock()) AnimationAssistant::main->ShakeChip(pressedChip);
  cell ? CheckSwap(Input::PointerPosition() - pressPoint) : ReleasePressedChip();
}

void ControlAssistant::CheckSwap(const Vec2& drag) {
  if (!pressedChip) return;
  // A drag of (18, 24) is 30 long and just enough; its longer axis makes it Top.
  if (glm::length(drag) >= kSwapDrag) return MovePressedChip(SideOfDrag(drag));
  const Slot* cell = pressedChip->Cell();
  if (!AcceptsSwaps() || (cell && !cell->canBeControl)) return ReleasePressedChip();
  pressedChip->OnClick();
}

void ControlAssistant::MovePressedChip(Side side) {
  // Cleared before anything else, so a pointer that is still held cannot move the chip twice, even
  // when the move is turned down.
  Chip* chip = std::exchange(pressedChip, nullptr);
  if (!AcceptsSwaps() || !chip->Cell()) return;
  const Slot* neighbour = chip->Cell()->nearSlot[side];
  if (!neighbour || !neighbour->canBeControl) return;
  if (auto* candy = dynamic_cast<CandyChip*>(chip)) return MoveCandy(candy, side);
  chip->Swap(side);
}

// A candy rolls over whatever it cannot mix with.
void ControlAssistant::MoveCandy(CandyChip* candy, Side side) {
  const Slot* neighbour = candy->Cell()->nearSlot[side];
  const Chip* other = neighbour->GetChip();
  if (candy->Cell()->GetBlock() || (other && other->chipType == ChipType::MouseChip)) return;
  // A block on the neighbour rules out the mix, so the candy rolls instead.
  if (other && !neighbour->GetBlock() && BombMixEffect::ContainsPair(ChipType::CandyChip, other->chipType)) {
    return candy->Swap(side);
  }
  // SwapRoutine opens and closes the turn for a swap; a roll goes round it and does so here.
  GameMain::main->TurnStart();
  candy->RollTowards(side);
  GameMain::main->TurnEnd();
}

}  // namespace trellway
