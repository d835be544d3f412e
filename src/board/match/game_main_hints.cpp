// The moves that the player could make, and the hint that points one out.
#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/mixes/bomb_mix_effect.h"
#include "engine/random.h"
#include "engine/time.h"
#include "session/game_main.h"

namespace trellway {
namespace {

constexpr double kHintSettleSeconds = 0.5;
constexpr double kHintIdleSeconds = 7;
constexpr int kPlainMatchRating = 3;
// Two rainbows or candies multiply to little, yet make the strongest mixes.
constexpr int kColorlessPairProduct = 25;
constexpr int kColorlessPairRating = 100;

// An empty cell gives None, so callers can compare kinds without a test for null.
ChipType KindIn(const Slot* cell) { return cell->GetChip() ? cell->GetChip()->chipType : ChipType::None; }

// Neighbours with no wall between them and no tunnel under them: first side by side, then one above the other.
std::vector<std::pair<Slot*, Slot*>> OpenPairs() {
  const BoardManager& board = *BoardManager::main;
  const auto isOpen = [&](const Slot* cell) { return cell && board.boardData->tunnel[cell->Cell()] == 0; };
  std::vector<std::pair<Slot*, Slot*>> pairs;
  // Looking only right and up lists each pair once. The order counts: LastMatchingMove searches
  // from the end and so prefers pairs that lie one above the other.
  for (const Side side : {Side::Right, Side::Top}) {
    for (Slot* cell : board.Cells()) {
      if (isOpen(cell) && isOpen(cell->nearSlot[side])) pairs.emplace_back(cell, cell->nearSlot[side]);
    }
  }
  return pairs;
}

// A swap can complete a line at both of its ends. The move keeps the stronger one as its solution,
// while potencial adds up both: 3 and then 5 leave the second match and a sum of 8.
void AddMatch(SwapMove& move, const std::optional<Solution>& match) {
  if (!match) return;
  if (!move.solution || match->potential > move.potencial) move.solution = match;
  move.potencial += match->potential;
}

int RatingOf(const SwapMove& move) {
  if (move.solution) return move.solution->potential;
  const BoardManager& board = *BoardManager::main;
  // Only a mix gets here, and FindMoves lists one only with a chip in both cells, so neither
  // pointer is null.
  const int product =
      board.GetChip(move.fromX, move.fromY)->GetPotential() * board.GetChip(move.toX, move.toY)->GetPotential();
  return product == kColorlessPairProduct ? kColorlessPairRating : product;
}

template <class Predicate>
std::optional<SwapMove> LastMatchingMove(const std::vector<SwapMove>& moves, Predicate fits) {
  for (const SwapMove& move : moves | std::views::reverse) {
    // Mixes have no solution and are passed over, so the predicates can read it without a test.
    if (move.solution && fits(move)) return move;
  }
  return std::nullopt;
}

SwapMove ChooseHint(const std::vector<SwapMove>& moves, const std::optional<SwapMove>& earlierHint) {
  const BoardManager& board = *BoardManager::main;
  const auto isTutorial = [&](const SwapMove& move) {
    return board.enabledTutorialOutlineEffect && board.IsTutorialPair(move.From(), move.To());
  };
  const auto makesRainbow = [](const SwapMove& move) { return move.solution->itemBlock51Count > 0; };
  const auto makesBomb = [](const SwapMove& move) {
    return move.solution->itemBlock33Count > 0 || move.solution->itemBlock41Count > 0;
  };

  // The order is the priority: the tutorial's pair, the hint given before, a rainbow, a bomb, then
  // the rating. The list must not be empty, as the last two lines read an element of it.
  if (const auto move = LastMatchingMove(moves, isTutorial)) return *move;
  // Repeats the hint without looking for it in moves, so the remembered one has to be reset once
  // the chips are rearranged.
  if (earlierHint) return *earlierHint;
  if (const auto move = LastMatchingMove(moves, makesRainbow)) return *move;
  if (const auto move = LastMatchingMove(moves, makesBomb)) return *move;
  const SwapMove& best = *std::ranges::max_element(moves, {}, RatingOf);
  // With ratings 3, 4 and 3 the 4 is shown; when none is above 3, one of the moves is drawn at
  // random.
  return RatingOf(best) > kPlainMatchRating ? best : moves[Random::Range(0, static_cast<int>(moves.size()))];
}

// The line's chips and the one that must move into it; for a mix, its two chips.
std::set<BoardPosition> CellsToWobble(const SwapMove& move) {
  // Take a swap of (2, 0) and (2, 1) that makes a line from (1, 0) to (3, 0). The set grows to
  // four cells, and erasing the match's own (2, 0) leaves (1, 0), (3, 0) and (2, 1), where the
  // chip that has to move in still lies.
  std::set<BoardPosition> cells{move.From(), move.To()};
  if (!move.solution) return cells;
  const Solution& match = *move.solution;
  for (int dx = -match.negH; match.h && dx <= match.posH; ++dx) cells.emplace(match.x + dx, match.y);
  for (int dy = -match.negV; match.v && dy <= match.posV; ++dy) cells.emplace(match.x, match.y + dy);
  cells.erase({match.x, match.y});
  return cells;
}

}  // namespace

std::vector<SwapMove> GameMain::FindMoves() {
  std::vector<Move> moves;
  if (!BoardManager::main->Owner()->IsActive()) return moves;
  for (const auto& [first, second] : OpenPairs()) {
    const Chip* a = first->GetChip();
    const Chip* b = second->GetChip();
    if (!a || !b || first->GetBlock() || second->GetBlock()) continue;

    Move move{.fromX = first->x, .fromY = first->y, .toX = second->x, .toY = second->y};
    // A mix needs no line, so it is listed without a solution, and RatingOf goes by the two chips
    // instead.
    if (BombMixEffect::ContainsPair(a->chipType, b->chipType)) {
      moves.push_back(move);
    } else if (a->id != b->id) {
      // Swaps the chips for a trial, looks for a line at both ends and swaps back. Nothing here
      // waits for a frame, so FindingSolutionsRoutine does not take the trial for a real match.
      // Leaving between the two calls would keep the chips swapped.
      AnalizSwap(move);
      AddMatch(move, first->slotForChip->MatchAnaliz());
      AddMatch(move, second->slotForChip->MatchAnaliz());
      AnalizSwap(move);
      if (move.solution) moves.push_back(move);
    }
  }
  return moves;
}

// Exchanges the chips in the records alone: the cells' chip, the chips' parentSlot and the board
// data. Nothing here moves them on screen, and a second call with the same move undoes the first.
void GameMain::AnalizSwap(const Move& move) {
  const BoardManager& board = *BoardManager::main;
  Chip* a = board.GetChip(move.fromX, move.fromY);
  Chip* b = board.GetChip(move.toX, move.toY);
  if (!a || !b) return;
  std::swap(a->parentSlot->chip, b->parentSlot->chip);
  std::swap(a->parentSlot, b->parentSlot);
  std::swap(board.boardData->chips[move.From()], board.boardData->chips[move.To()]);
}

bool GameMain::IsCanMixMoves() {
  using enum ChipType;
  return std::ranges::any_of(OpenPairs(), [](const auto& pair) {
    const auto [first, second] = pair;
    const ChipType a = KindIn(first);
    const ChipType b = KindIn(second);
    // A candy can roll into a block, but not out of one.
    if ((first->GetBlock() && (b != CandyChip || second->GetBlock())) || (second->GetBlock() && a != CandyChip)) {
      return false;
    }
    // Unlike in FindMoves, a candy beside an ordinary chip counts too. Shuffle leaves the board
    // alone when this holds, even if forced.
    return BombPair{a, b}.CompareTo(CandyChip, SimpleChip) || BombMixEffect::ContainsPair(a, b);
  });
}

bool GameMain::IsExistCandyChipOrRainbowChip() {
  return std::ranges::any_of(BoardManager::main->Cells(), [](const Slot* cell) {
    return !cell->GetBlock() && (KindIn(cell) == ChipType::CandyChip || KindIn(cell) == ChipType::RainbowBomb);
  });
}

Routine GameMain::ShowingHintRoutine() {
  // The eventCount of the last hint. Another comes only after the count has risen, so an untouched
  // board is not given one every seven seconds.
  int hintOrder = 0;
  while (true) {
    co_await WaitFor(&GameMain::CanIWait, kHintSettleSeconds);
    double idle = 0;
    // When CanIWait fails, the idle time gathered so far is lost and the outer loop starts over.
    while (idle < kHintIdleSeconds && CanIWait()) {
      idle += Time::DeltaTime();
      co_await NextFrame();
    }
    if (idle >= kHintIdleSeconds && hintOrder < eventCount) {
      hintOrder = eventCount;
      ShowHint();
    }
  }
}

void GameMain::ShowHint() {
  if (!isPlaying || IsMovingNextMap || !BoardManager::main) return;
  if (const std::vector<Move> moves = FindMoves(); !moves.empty()) {
    bestMove = ChooseHint(moves, bestMove);
    for (const BoardPosition cell : CellsToWobble(*bestMove)) ShowHintLookAtMeEffect(cell.x, cell.y);
  } else if (IsExistCandyChipOrRainbowChip()) {
    for (const Slot* cell : BoardManager::main->Cells()) {
      if (KindIn(cell) == ChipType::CandyChip) return ShowHintLookAtMeEffect(cell->x, cell->y);
    }
  }
}

void GameMain::ShowHintLookAtMeEffect(int x, int y) {
  // An empty cell is passed over.
  if (Chip* chip = BoardManager::main->GetChip(x, y)) chip->LookAtMe(eventCount);
}

}  // namespace trellway
