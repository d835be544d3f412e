/*
 * Schedules the idle animations through two queues. Kinds registered as loops in Awake are left to
 * run by themselves, and AnimationObject asks for that list when it starts. The goal queue is
 * filled from the icons on the HUD and played in an endless cycle: an entry wakes some pieces, and
 * the cycle then waits for the entry's time. Pieces of one entry share its counter to spread out
 * their plays.
 */
#include "chips/idle/animation_controller.h"

#include <algorithm>
#include <map>

#include "board/cells/block_interface.h"
#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/idle/animation_decorations.h"
#include "engine/random.h"
#include "level/map_data.h"
#include "session/game_main.h"
#include "session/hud/c_panel_game_ui.h"
#include "session/hud/in_game_ui_orientation_portrait.h"

namespace trellway {
namespace {

using Idle = IdleAnimationType;

constexpr double kQuietBeforeCycle = 1;
// Makes the cycle wait even when its queue is empty; without it the loop would spin and never give
// up control.
constexpr double kBetweenCycles = 0.1;
constexpr int kObjectsPerTurn = 5;

// How long one play of each kind takes.
const std::map<Idle, double> dicAnimationTimeOfType{
    {Idle::Pause, 0},      {Idle::Crow, 10.767},        {Idle::MagicalCrow, 11.15},    {Idle::ChocolateJail, 1.5},
    {Idle::PastryBag, 1},  {Idle::RescueFriend, 2},     {Idle::Chameleon, 1},          {Idle::ColorHVBomb, 1.5},
    {Idle::SimpleBomb, 1}, {Idle::Rainbow, 3},          {Idle::SmallCandy, 5},         {Idle::GingermanUnderTile, 2},
    {Idle::MIlk, 2},       {Idle::TrellwayExit, 2.483}, {Idle::BringdownEntryExit, 1}, {Idle::RailPortal, 1},
    {Idle::BoardLine, 2},
};

// A goal whose pieces the cycle wakes.
struct GoalPieces {
  CollectBlockType goal;
  Idle type;
  IBlockType block;  // None for the gingerbread men, who are no blocks.
  // Multiplies the entry's time: RescueFriend plays twice at 2 seconds, so the cycle waits 4.
  int plays;
};

constexpr std::array<GoalPieces, 5> kGoalPieces{{
    {CollectBlockType::RescueGingerMan, Idle::GingermanUnderTile, IBlockType::None, 2},
    {CollectBlockType::Crow, Idle::Crow, IBlockType::Crow, 1},
    {CollectBlockType::RescueFriend, Idle::RescueFriend, IBlockType::RescueFriend, 2},
    {CollectBlockType::ChocolateJail, Idle::ChocolateJail, IBlockType::ChocolateJail, 2},
    {CollectBlockType::MagicalCrow, Idle::MagicalCrow, IBlockType::MagicalCrow, 1},
}};

// A type with no row in kGoalPieces gives an empty list. The gingerbread men are searched for
// under slotGroup, which has to exist; PlayAnimation checks it first.
std::vector<AnimationObject*> PiecesOnBoard(Idle type) {
  if (type == Idle::GingermanUnderTile) {
    const auto figures = BoardManager::main->slotGroup->GetAllInChildren<AnimationGingermanUnderTile>();
    return {figures.begin(), figures.end()};
  }
  std::vector<AnimationObject*> pieces;
  const auto* kind = std::ranges::find(kGoalPieces, type, &GoalPieces::type);
  if (kind == kGoalPieces.end()) return pieces;
  for (const Slot* cell : BoardManager::main->Cells()) {
    BlockInterface* block = cell->GetBlock();
    if (block && block->blockType == kind->block && block->Owner()->IsActive()) pieces.push_back(block);
  }
  return pieces;
}

// The goal kinds that have an icon on the HUD, each once, in the order of the level's goals.
std::vector<CollectBlockType> GoalIconsShown() {
  const auto& icons = CPanelGameUI::Instance()->varPortrait->dicCollectObjs;
  std::vector<CollectBlockType> kinds;
  for (const MapDataCollectBlock& goal : MapData::main->collectBlocks) {
    const CollectBlockType kind = goal.GetCollectBlockType();
    // A second goal of the same kind is skipped, or its pieces would get two turns in each cycle.
    if (icons.contains(kind) && std::ranges::find(kinds, kind) == kinds.end()) kinds.push_back(kind);
  }
  return kinds;
}

}  // namespace

// A kind that is not registered as a loop is stilled by AnimationObject::Start, so these have to
// be in the list before their objects start.
void AnimationController::Awake() {
  MonoSingleton::Awake();
  for (const Idle type :
       {Idle::ColorHVBomb, Idle::SimpleBomb, Idle::SmallCandy, Idle::Rainbow, Idle::Chameleon, Idle::BoardLine}) {
    RegistAnimation(type, QueueType::Loop, 1, 0, AnimationProperty::kAllObjects);
  }
}

void AnimationController::RegistAnimation(Idle aniType, QueueType queuetype, int count, double pauseTIme,
                                          int numOfAniObj) {
  // A deque keeps its entries in place when it grows at the end, which matters because the running
  // cycle holds a reference to one across its wait.
  Entry& entry = GetQueueByOrder(queuetype).emplace_back();
  entry.type = aniType;
  entry.prop.isLoop = queuetype == QueueType::Loop;
  // A pause takes the length it is given. Other kinds need a row in the table, since at() throws
  // without one; ChocolateJail with 2 plays gives 1.5 * 2 = 3 seconds.
  entry.prop.time = aniType == Idle::Pause ? pauseTIme : dicAnimationTimeOfType.at(aniType) * count;
  entry.prop.numOfAni = count;
  entry.prop.numOfAniObj = numOfAniObj;
  if (entry.prop.isLoop) listLoopAnimation.push_back(aniType);
}

bool AnimationController::IsRegistedLoopAnimation(Idle type) const {
  return std::ranges::find(listLoopAnimation, type) != listLoopAnimation.end();
}

// Each kind gets its pieces, if it has a row, and two pauses: RescueFriend takes 4 + 3 + 3 = 10
// seconds, a goal without a row 6 seconds of rest. A second call would append everything again.
void AnimationController::RegistGoalAnimation() {
  for (const CollectBlockType kind : GoalIconsShown()) {
    const auto* pieces = std::ranges::find(kGoalPieces, kind, &GoalPieces::goal);
    if (pieces != kGoalPieces.end()) RegistAnimation(pieces->type, QueueType::Goal, pieces->plays, 0, kObjectsPerTurn);
    for (int pause = 0; pause < 2; ++pause) {
      RegistAnimation(Idle::Pause, QueueType::Goal, 1, waitingNextAnimationTime, AnimationProperty::kAllObjects);
    }
  }
}

void AnimationController::ProcessAnimation() {
  StopAllRoutines();  // A level with several boards starts a session on each.
  StartRoutine(ProcessAnimationByQueueOrder(QueueType::Goal));
}

std::deque<AnimationController::Entry>& AnimationController::GetQueueByOrder(QueueType queuetype) {
  return queuetype == QueueType::Goal ? animationQueueGoal : animationQueueLoop;
}

Routine AnimationController::ProcessAnimationByQueueOrder(QueueType queuetype) {
  co_await GameMain::main->WaitFor(&GameMain::CanIWait, kQuietBeforeCycle);
  std::deque<Entry>& queue = GetQueueByOrder(queuetype);
  while (true) {
    // By index, because the queue may grow during a wait.
    for (std::size_t index = 0; index < queue.size(); ++index) {
      Entry& entry = queue[index];
      if (entry.type != Idle::Pause) PlayAnimation(entry);
      co_await Seconds(entry.prop.time);
      // Cleared after the wait, so the next turn's stagger starts from the shortest delay again.
      entry.prop.aniCount = 0;
    }
    co_await Seconds(kBetweenCycles);
  }
}

void AnimationController::PlayAnimation(Entry& entry) {
  if (GameMain::main->isGameResult || !BoardManager::main->slotGroup) return;
  std::vector<AnimationObject*> pieces = PiecesOnBoard(entry.type);
  const bool playsAll = entry.prop.numOfAniObj == AnimationProperty::kAllObjects;
  for (int played = 0; !pieces.empty() && (playsAll || played < entry.prop.numOfAniObj); ++played) {
    const auto chosen = pieces.begin() + (playsAll ? 0 : Random::Looks().Range(0, static_cast<int>(pieces.size())));
    (*chosen)->PlayIdleAnimation(entry.type, &entry.prop);
    // Keeps a piece from being picked twice, and ends the loop when there are fewer pieces than
    // the entry asks for.
    pieces.erase(chosen);
  }
}

}  // namespace trellway
