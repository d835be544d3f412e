/*
 * Rolls one candy, three cells wide, over the board in a single routine. It forms over its cell,
 * crushes the square beneath it, then advances cell by cell, crushing the edge in front and giving
 * gravity back to the cells it leaves, until it meets the board's edge. Finish crushes the last
 * square, frees its cells and returns the candy to the pool. One blast is carried through all of
 * this, and its centre and the jelly it picks up change along the way.
 */
#include "chips/mixes/large_candy_mix_effect.h"

#include <algorithm>

#include "board/cells/slot.h"
#include "board/cells/slot_gravity.h"
#include "board/manager/board_manager.h"
#include "chips/blast.h"
#include "chips/pools/pool_manager.h"
#include "chips/pools/spawn_string_block.h"
#include "chips/pools/spawn_string_effect.h"
#include "session/game_main.h"
#include "shell/sound_sfx.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

constexpr double kMakeSeconds = 0.5;
constexpr Vec3 kMakeNearer{0, 0, -1};  // Over the two candies that it is made of.
constexpr double kFormingSeconds = 0.3;
constexpr double kBeforeRolling = 0.2;
constexpr double kCrushEffectSeconds = 0.6;
constexpr double kRumbleStrength = 0.1;

// The cells under the candy, column by column, each from the top.
std::vector<Slot*> Square(BoardPosition centre) {
  // Positions without a cell are skipped, so the result can hold fewer than nine.
  std::vector<Slot*> cells;
  for (const int dx : {-1, 0, 1}) {
    for (const int dy : {1, 0, -1}) {
      if (Slot* cell = BoardManager::main->GetSlot(centre + BoardPosition(dx, dy))) cells.push_back(cell);
    }
  }
  return cells;
}

// The candy's three cells on one side, as offsets from its centre: from the left, or from the top.
std::array<BoardPosition, 3> Edge(Side side) {
  // An offset with x = 0 is a vertical side, whose three cells differ in x: {0, 1} gives {-1, 1},
  // {0, 1} and {1, 1}.
  const auto [x, y] = Utils::SideOffset(side);
  if (x == 0) return {{{-1, y}, {0, y}, {1, y}}};
  return {{{x, 1}, {x, 0}, {x, -1}}};
}

// How far the candy can roll and stay whole on the board; below 0 when it hangs over that edge already.
int StepsToEdge(const Blast& blast, Side direction) {
  // Starts at -1 because the candy's own edge takes up the first cell ahead of its centre. With
  // four cells ahead the loop runs four times and gives 3 steps; with none it stays at -1.
  int steps = -1;
  // A direction that is not straight also gives -1, so the candy neither rolls nor crushes a last
  // square.
  if (std::ranges::count(Utils::straightSides, direction) == 0) return steps;
  for (BoardPosition front = blast.Towards(direction, 1); MapBoardData::Contains(front.x, front.y);
       front = front + Utils::SideOffset(direction)) {
    ++steps;
  }
  return steps;
}

void PickUpJellyInSquare(Blast& blast) {
  for (const Slot* cell : Square(blast.centre)) blast.PickUpJelly(cell->Cell());
}

}  // namespace

void LargeCandyMixEffect::Rolling(Side sideDirection, Slot* holdingSlotA, Slot* holdingSlotB) {
  // The blast is built from Cell() before ParentRemove takes the candy out of it.
  Blast blast(Cell(), id);
  blast.scoreType = ScoreType::Match3;
  // Balanced by CountRollOver in Finish.
  CountRollStart();
  ParentRemove();
  StartRoutine(Roll(blast, sideDirection, holdingSlotA, holdingSlotB));
  SoundSFX::PlayCap(SFXIndex::CandyBombStart);
  rollingSound = SoundSFX::Play(SFXIndex::CandyBombCandyBombMixRollingLoop);
}

// The blast's centre travels with the candy.
Routine LargeCandyMixEffect::Roll(Blast blast, Side direction, Ref<Slot> holdingSlotA, Ref<Slot> holdingSlotB) {
  SpawnStringBlock::Play(SpawnStringBlockType::LargeCandyMake, Owner()->Position() + kMakeNearer, kMakeSeconds);
  co_await Seconds(kFormingSeconds);
  // These are the two pauses that Mix placed on the swap's cells.
  holdingSlotA->ResumeGravity();
  holdingSlotB->ResumeGravity();
  // Jelly is gathered from the whole square before the first Crush, so that all its cells are
  // crushed with the same blast.
  PickUpJellyInSquare(blast);
  co_await NextFrame();
  for (Slot* cell : Square(blast.centre)) {
    blast.Crush(cell->Cell());
    Trample(cell);
  }
  co_await Seconds(kBeforeRolling);

  ShowRollingCandy(SpawnStringBlockType::LargeCandyRolling, direction);
  const int steps = StepsToEdge(blast, direction);
  for (int step = 0; step < steps; ++step) {
    // The centre moves first, since both RollTo and CrushFront work from the new position.
    blast.centre = blast.Towards(direction, 1);
    ShakeBoard(RollingMoveDelay, kRumbleStrength);
    co_await RollTo(blast.centre);
    CrushFront(blast, direction);
  }
  co_await Finish(blast, steps >= 0);
}

void LargeCandyMixEffect::CrushFront(Blast& blast, Side direction) {
  const auto front = Edge(direction);
  const auto back = Edge(Utils::MirrorSide(direction));
  // The centre before this step. Rolling right to x = 5, the front is x = 6, `before` is x = 4,
  // and the cells left behind are at x = 3.
  const BoardPosition before = blast.Towards(direction, -1);
  for (const BoardPosition offset : front) blast.PickUpJelly(blast.centre + offset);
  for (std::size_t lane = 0; lane < front.size(); ++lane) {
    blast.Crush(blast.centre + front.at(lane));
    if (Slot* left = BoardManager::main->GetSlot(before + back.at(lane))) left->ResumeGravity();
    if (Slot* entered = BoardManager::main->GetSlot(blast.centre + front.at(lane))) Trample(entered);
  }
}

Routine LargeCandyMixEffect::Finish(Blast blast, bool crushesSquare) {
  PickUpJellyInSquare(blast);
  co_await NextFrame();
  for (Slot* cell : Square(blast.centre)) {
    // The crush depends on the flag, but the gravity does not: cells under the candy get it back
    // either way.
    if (crushesSquare) blast.Crush(cell->Cell());
    cell->ResumeGravity();
  }
  SlotGravity::Reshading();
  // Placed by the rolling candy's position, so it has to come before the mix is returned.
  SpawnStringEffect::Play(SpawnStringEffectType::LargeCandyCrush, objRollingCandy->Position(), kCrushEffectSeconds);
  ReturnToPool(Owner());
  CountRollOver();
  SoundSFX::Play(SFXIndex::CandyBombCandyBombMixRollingEnd);
}

}  // namespace trellway
