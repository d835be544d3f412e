// The board's own turn: what moves and acts after the player's move has come to rest.
#include <algorithm>
#include <vector>

#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/simple_chip.h"
#include "level/map_data.h"
#include "obstacles/actors/candy_factory.h"
#include "obstacles/actors/crow.h"
#include "obstacles/actors/green_slime.h"
#include "obstacles/actors/pastry_bag.h"
#include "obstacles/blocks/number_chocolate_block.h"
#include "obstacles/board_hold.h"
#include "session/game_main.h"

namespace trellway {
namespace {

constexpr double kCrowLandingSeconds = 0.1;
constexpr double kCrowAttackExtraSeconds = 0.4;
constexpr double kChameleonSeconds = 0.8;
constexpr double kAfterJamSeconds = 0.2;

// The dig board scrolls while its ground reaches no higher than this line, and hurries while it is lower.
constexpr int kDigScrollLine = 2;
constexpr double kHurriedScrollShare = 0.3;

// Chips that are already being destroyed are left out. The list is built afresh on each call, so a
// caller that has waited in between should ask again.
std::vector<SimpleChip*> Chameleons() {
  std::vector<SimpleChip*> found;
  for (const Slot* cell : BoardManager::main->Cells()) {
    auto* chip = dynamic_cast<SimpleChip*>(cell->GetChip());
    if (chip && chip->subType == SimpleChipSubType::Chameleon && !chip->destroing) found.push_back(chip);
  }
  return found;
}

}  // namespace

// Runs one board phase: the movers of the common part first, then pastry bags, slimes and
// chameleons, each step awaited before the next begins. EventCounter runs at the end even when the
// phase is paused or the level has its result.
Routine GameMain::waitDynamicBoard(bool firstMove, double delayTime) {
  while (!Slot::isFirstJellyComplete) co_await NextFrame();
  if (delayTime > 0) {
    co_await Seconds(delayTime);
    if (!isGameResult) isPlaying = true;  // The level start held play back for this delay.
  }
  isTurnResultEnd = false;

  // A paused phase uses up one count and skips the movers and actors alike: with a count of 2,
  // this phase and the next do nothing and the third acts again.
  if (!isGameResult && ObsPauseTurnCount != 0) {
    --ObsPauseTurnCount;
  } else if (!isGameResult) {
    co_await waitDynamicBoardCommon(firstMove);
    if (!BoardManager::main->listPastryBag.empty()) co_await DoShotPastryBag();
    if (!BoardManager::main->listSlime.empty()) co_await DoBreedingSlime();
    if (!Chameleons().empty()) co_await DoChameleonChangeColor();
  }
  EventCounter();
}

Routine GameMain::waitDynamicBoardCommon(bool moveBoardForce) {
  while (!completeBombCandyFactory) co_await NextFrame();
  // Tested after the wait, because the level may have ended meanwhile. This way out also skips the
  // reset of the best moves.
  if (isConnectedTrellway || isGameResult) co_return;

  const Ref<BoardManager> board = BoardManager::main;
  // Holding the shared data keeps the moving groups alive across the awaits below; the pulse
  // routines are handed pointers into its list.
  const std::shared_ptr<MapBoardData> data = board->boardData;
  // Rails and crows sit out a forced move, while moving and rotating groups are told of it through
  // the argument.
  if (!moveBoardForce && !board->listRailStartSlot.empty()) co_await DoMoveRailBoard();
  if (moveBoardForce && onFirstAction) {
    RoutineHandle lastPulse;
    // The groups pulse side by side, and the wait is for the one started last.
    for (MapDataMovingSlot& group : data->listMovingSlot) lastPulse = StartRoutine(DoScaleMovingBoard(&group));
    co_await lastPulse;
  } else if (!data->listMovingSlot.empty()) {
    co_await DoMoveBoard(moveBoardForce);
  }
  if (!data->listRotationSlot.empty()) co_await DoRotationBoard(moveBoardForce);
  if (!moveBoardForce && !board->listCrowBlock.empty()) co_await DoMoveCrow();
  SetBestMovesNull();
}

Routine GameMain::DoMoveCrow() {
  // Reset before the flight, since the value read after it decides whether the phase stays 0.4 s
  // longer for the attacks.
  magicalCrowHitCount = 0;
  co_await WaitFor(&GameMain::CanIWait);
  if (isGameResult) co_return;

  BoardHold hold(BoardHold::Kind::Moving, "crow flight");
  for (Crow* crow : BoardManager::main->listCrowBlock) {
    if (crow) crow->MoveCrow();
  }
  co_await Seconds(CrowMovingTime + kCrowLandingSeconds);
  if (magicalCrowHitCount > 0) co_await Seconds(kCrowAttackExtraSeconds);
  // Released by hand and not left to the destructor, so that the hold does not last through the
  // wait below and the cells are reshaded.
  hold.Release();
  co_await WaitFor(&GameMain::CanIWait);
}

Routine GameMain::DoShotPastryBag() {
  co_await WaitFor(&GameMain::CanIWait);
  co_await WaitFor(&GameMain::CanIGravity);
  // A copy, because the loop gives up a frame after each bag and the board's list may change in
  // that time. The references are tested again before use for the same reason.
  const auto bags = BoardManager::main->listPastryBag;
  std::vector<RoutineHandle> shots;
  for (const Ref<PastryBag>& bag : bags) {
    if (bag && canMakeChocolateJail && !isGameResult) shots.push_back(bag->StartRoutine(bag->ShotChocolate()));
    co_await NextFrame();
  }
  // A bag that rests or is stunned is done long before one that shoots.
  for (const RoutineHandle& shot : shots) co_await shot;
  // While this flag is false no bag is started. Setting it here makes such a skip last for one
  // round of shots.
  canMakeChocolateJail = true;
}

// The spreads go on after this has ended; their holds keep the player waiting.
Routine GameMain::DoBreedingSlime() {
  co_await WaitFor(&GameMain::CanIWait);
  // Copied for the same reason as the bags: a frame passes between two parents.
  const auto parents = BoardManager::main->listSlime;
  for (const Ref<GreenSlimeParent>& parent : parents) {
    if (parent && !isGameResult) parent->Breeding();
    co_await NextFrame();
  }
}

Routine GameMain::DoChameleonChangeColor() {
  co_await WaitFor(&GameMain::CanIWait);
  if (isGameResult || !BoardManager::main->slotGroup) co_return;

  BoardHold hold(BoardHold::Kind::Acting, "chameleon change");
  chameleonColorChanged = 0;
  // The chameleons are looked up again here, as the wait above may have outlasted those the caller
  // saw. The pause follows only if one of them raised the counter.
  for (SimpleChip* chip : Chameleons()) chip->DoDynamic();
  if (chameleonColorChanged > 0) co_await Seconds(kChameleonSeconds);
  hold.Release();
  co_await NextFrame();
  co_await WaitFor(&GameMain::CanIWait);
}

// Offers the number to each listed block, which compares it with its own, so two blocks with the
// same number unwrap together.
void GameMain::ActiveNumberChocolate(int inOrder) {
  for (NumberChocolateBlock* block : BoardManager::main->listNumberChocolate) {
    if (block) block->ActiveNumberChocolate(inOrder);
  }
}

// ---- Play does not start these: factories throw no jam, and a dig board does not scroll.

Routine GameMain::DoMatchEndProcess() {
  co_await WaitFor(&GameMain::CanIWait);
  if (!BoardManager::main->listCandyFactory.empty()) co_await DoBombCandyFactory();
  co_await WaitFor(&GameMain::CanISpewCandyFactory, kAfterJamSeconds);
  // The check also sets the ease and time that the scroll reads, so it has to run first.
  if (MapData::main->target == GoalTarget::Digging && CheckDiggingCondition()) {
    co_await BoardManager::main->ProcessDigMoveNextLine();
  }
}

Routine GameMain::DoBombCandyFactory() {
  // Opens the bombing and then waits until the board is idle and no living factory is pending.
  // Setting completeBombCandyFactory again lets a board phase waiting in waitDynamicBoardCommon go
  // on.
  canBombCandyFactory = true;
  completeBombCandyFactory = false;
  const auto isPending = [](const CandyFactory* factory) { return factory && !factory->completeBombCandyFactory; };
  while (!CanIWait() || std::ranges::any_of(BoardManager::main->listCandyFactory, isPending)) co_await NextFrame();
  completeBombCandyFactory = true;
  canBombCandyFactory = false;
}

bool GameMain::CheckDiggingCondition() {
  const int highest = BoardManager::main->SearchHighestDigBlock();
  const bool hurries = highest < kDigScrollLine;
  movingSlotEase = hurries ? Ease::Linear : Ease::OutBounce;
  movingSlotTime = BoardManager::MOVING_SLOT_TIME * (hurries ? kHurriedScrollShare : 1);
  return highest <= kDigScrollLine && !BoardManager::DigCheckLineDataIndexEnd();
}

}  // namespace trellway
