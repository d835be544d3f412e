/*
 * Rates moves by working out which cells each would crush and which blocks it would hit, leaving
 * the board itself unchanged. RateMoves makes a fresh Outcome for each move, has it crush a match,
 * a mix of two special chips or a candy's roll, and then asks for the rating. Crushing must come
 * first, since the rating only adds up the cells, blocks and specials gathered so far. Chips are
 * read as if already exchanged, while slots and blocks come straight from the live board, so a
 * rating holds only until the board changes.
 */
#include "drive/move_rating.h"

#include <cstdlib>
#include <set>

#include "board/cells/block_interface.h"
#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/chip.h"
#include "session/game_main.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

using Cells = std::set<BoardPosition>;

constexpr double kAnyChip = 1;
constexpr double kPerRowLower = 0.05;  // A low match stirs more of the board.
constexpr double kGoalColor = 4;
constexpr double kObstacle = 7;
constexpr double kBesideMilk = 5;
constexpr double kUnderCargo = 6;
constexpr double kJellySpread = 6;
constexpr double kMakesLineBomb = 5;
constexpr double kMakesAreaBomb = 7;
constexpr double kMakesRainbow = 14;
constexpr double kGoalSpecial = 20;

constexpr int kShortestMatch = 3;
constexpr int kAreaBombReach = 2;
// More than the largest dx + dy between two cells, (width - 1) + (height - 1), so a reach of this
// size takes in the whole board.
constexpr int kWholeBoard = BoardManager::width + BoardManager::height;

bool IsGoalOpen(CollectBlockType kind) { return GameMain::main->countOfEachTargetCountPreValue[kind] > 0; }

// A hit on one of these earns nothing, even with milk beside it.
bool IsUnbreakable(IBlockType type) {
  return type == IBlockType::Pocket || type == IBlockType::RescueFriend || type == IBlockType::DiggingBlank ||
         IsBetween(type, IBlockType::NumberChocolate, IBlockType::NumberChocolate_6);
}

BoardPosition Beside(BoardPosition cell, Side side) {
  return {cell.x + Utils::SideOffsetX(side), cell.y + Utils::SideOffsetY(side)};
}

// The board as it would be with two chips exchanged.
class Outcome {
 public:
  Outcome(BoardPosition from, BoardPosition to) : from(from), to(to) {}

  // With from (2,3) and to (3,3), asking for (2,3) gives the chip that now lies on (3,3). When
  // both ends are the same cell, the board reads as it is. The result may be null.
  const Chip* ChipAt(BoardPosition cell) const {
    const BoardPosition source = cell == from ? to : cell == to ? from : cell;
    return BoardManager::main->GetChip(source.x, source.y);
  }

  void CrushMatchAt(BoardPosition cell) {
    const Cells row = RunThrough(cell, Side::Left, Side::Right);
    const Cells column = RunThrough(cell, Side::Bottom, Side::Top);
    for (const Cells& run : {row, column}) {
      for (const BoardPosition each : run) CrushAndHitNeighbours(each);
    }
    const std::size_t longest = std::max(row.size(), column.size());
    // The order of the tests matters: five in a line count as a rainbow even where a second line
    // crosses them. Three by three crossing makes an area bomb, and a single line of four makes a
    // line bomb, horizontal for a column and vertical for a row.
    if (longest > kShortestMatch + 1) {
      AddSpecial(kMakesRainbow, CollectBlockType::MakeRainbowChip);
    } else if (!row.empty() && !column.empty()) {
      AddSpecial(kMakesAreaBomb, CollectBlockType::MakeSimpleBomb);
    } else if (longest > kShortestMatch) {
      AddSpecial(kMakesLineBomb, row.empty() ? CollectBlockType::MakeHBomb : CollectBlockType::MakeVBomb);
    }
  }

  void CrushMix() {
    const Chip* first = ChipAt(from);
    const Chip* second = ChipAt(to);
    // Puts a rainbow first if there is one, so the cases below need to look at one side only. Both
    // ends must hold a chip, as neither is tested for null.
    if (second->chipType == ChipType::RainbowBomb) std::swap(first, second);
    if (first->chipType != ChipType::RainbowBomb) {
      // One shape stands for every mix without a rainbow: the row, the column and a diamond around
      // the target. From (4,4) it takes in (5,5), at distance 2, but not (6,5), at distance 3.
      CrushWhere([&](int dx, int dy) { return dx == 0 || dy == 0 || dx + dy <= kAreaBombReach; }, to);
    } else if (second->chipType != ChipType::SimpleChip) {
      CrushWhere([](int dx, int dy) { return dx + dy <= kWholeBoard; }, to);
    } else {
      for (const BoardPosition cell : kAllPositions) {
        if (const Chip* chip = ChipAt(cell); chip && chip->id == second->id) CrushAndHitNeighbours(cell);
      }
    }
  }

  void CrushRoll(Side side) {
    // The roll starts on the candy's own cell and ends at the first position without a slot. Other
    // blocks than a pocket do not stop it; Crush counts them as hit.
    for (BoardPosition cell = from; BoardManager::main->GetSlot(cell); cell = Beside(cell, side)) {
      const BlockInterface* block = BoardManager::main->GetBlock(cell.x, cell.y);
      // Checked before the crush, so the pocket is not counted as a hit block. It adds something
      // only while pockets are a goal.
      if (block && block->blockType == IBlockType::Pocket) return AddSpecial(0, CollectBlockType::PocketCandy);
      Crush(cell);
    }
  }

  double Rating() const {
    // One painted cell among the crushed ones is enough to spread jelly to all the others, so this
    // must be known before any cell is rated.
    const bool spreadsJelly = std::ranges::any_of(
        crushed, [](BoardPosition cell) { return BoardManager::main->GetSlot(cell)->IsPaintedJelly; });
    double rating = specials;
    // Crush lets in only cells that have a slot, hence no test for null here.
    for (const BoardPosition cell : crushed)
      rating += WorthOfCrushing(*BoardManager::main->GetSlot(cell), spreadsJelly);
    for (const BoardPosition cell : hitBlocks) rating += WorthOfHitting(*BoardManager::main->GetSlot(cell));
    return rating;
  }

 private:
  // The same-coloured line through the cell, or nothing when it is too short to match.
  Cells RunThrough(BoardPosition cell, Side back, Side forth) const {
    const Chip* chip = ChipAt(cell);
    if (!chip || !chip->HasColor()) return {};
    Cells run{cell};
    for (const Side side : {back, forth}) {
      // Compares chips after the exchange, so a chip that has moved away no longer extends its old
      // line.
      for (auto next = Beside(cell, side); ChipAt(next) && ChipAt(next)->id == chip->id; next = Beside(next, side)) {
        run.insert(next);
      }
    }
    return run.size() >= kShortestMatch ? run : Cells{};
  }

  // A line bomb adds 5, or 25 while making that kind is an open goal.
  void AddSpecial(double worth, CollectBlockType goal) { specials += worth + (IsGoalOpen(goal) ? kGoalSpecial : 0); }

  // Used for matches and for a rainbow's colour. Blasts go through Crush alone and so leave the
  // blocks beside them unhit.
  void CrushAndHitNeighbours(BoardPosition cell) {
    Crush(cell);
    for (const Side side : Utils::straightSides) {
      const BoardPosition next = Beside(cell, side);
      const BlockInterface* block = BoardManager::main->GetBlock(next.x, next.y);
      if (block && block->CanBeCrushedByNearSlot()) hitBlocks.insert(next);
    }
  }

  void Crush(BoardPosition cell) {
    const Slot* slot = BoardManager::main->GetSlot(cell);
    // A block takes the hit in place of the chip under it, so that chip neither counts as crushed
    // nor goes off.
    if (slot && slot->GetBlock()) hitBlocks.insert(cell);
    // The cell is recorded before its chip goes off. Otherwise two line bombs in one row would set
    // each other off without end. A cell with no chip still counts, as its rock or jelly may
    // matter.
    if (!slot || slot->GetBlock() || !crushed.insert(cell).second || !ChipAt(cell)) return;
    const ChipType kind = ChipAt(cell)->chipType;
    if (kind == ChipType::HBomb) CrushWhere([](int, int dy) { return dy == 0; }, cell);
    if (kind == ChipType::VBomb) CrushWhere([](int dx, int) { return dx == 0; }, cell);
    if (kind == ChipType::SimpleBomb) CrushWhere([](int dx, int dy) { return dx + dy <= kAreaBombReach; }, cell);
  }

  void CrushWhere(const std::function<bool(int dx, int dy)>& isReached, BoardPosition centre) {
    for (const BoardPosition cell : kAllPositions) {
      if (isReached(std::abs(cell.x - centre.x), std::abs(cell.y - centre.y))) Crush(cell);
    }
  }

  double WorthOfCrushing(const Slot& slot, bool spreadsJelly) const {
    // A cell three rows lower is worth 0.15 more.
    double worth = kAnyChip + kPerRowLower * (BoardManager::height - slot.y);
    const Chip* chip = ChipAt(slot.Cell());
    // The chip's id is used directly as a goal kind, which relies on the two numberings agreeing
    // for coloured chips.
    if (chip && chip->HasColor() && IsGoalOpen(static_cast<CollectBlockType>(chip->id))) worth += kGoalColor;
    if (chip && chip->chipType == ChipType::NumberChocolate) worth += kGoalSpecial;
    if (slot.IsExistRockCandy()) worth += kObstacle;
    if (spreadsJelly && !slot.IsPaintedJelly && IsGoalOpen(CollectBlockType::Jelly)) worth += kJellySpread;
    if (HasCargoUpstream(slot)) worth += kUnderCargo;
    return worth;
  }

  static double WorthOfHitting(const Slot& slot) {
    // The slot must have a block: hitBlocks takes in only cells where one was found.
    if (IsUnbreakable(slot.GetBlock()->blockType)) return 0;
    const bool holdsBackMilk = std::ranges::any_of(
        Utils::straightSides, [&](Side side) { return slot.nearSlot[side] && slot.nearSlot[side]->IsFilledSweet; });
    return kObstacle + (holdsBackMilk ? kBesideMilk : 0);
  }

  // Whether something that must be brought to an exit would fall toward this cell.
  bool HasCargoUpstream(const Slot& slot) const {
    const Slot* upstream = slot.GetNearSlotDropHead();
    // The limit on steps ends the walk even if the drop path leads back to itself. The walk begins
    // one cell up, so cargo on the cell itself does not count.
    for (int steps = 0; upstream && steps < kCellCount; ++steps, upstream = upstream->GetNearSlotDropHead()) {
      const Chip* chip = ChipAt(upstream->Cell());
      if (chip && (chip->chipType == ChipType::BringDown || chip->chipType == ChipType::OreoCracker)) return true;
    }
    return false;
  }

  BoardPosition from;
  BoardPosition to;
  // Being sets, these two count a cell once, however many lines or blasts reach it.
  Cells crushed;
  Cells hitBlocks;
  double specials = 0;
};

void AddCandyRolls(std::vector<RatedMove>& moves) {
  for (const Slot* slot : BoardManager::main->Cells()) {
    if (slot->GetBlock() || !slot->GetChip() || slot->GetChip()->chipType != ChipType::CandyChip) continue;
    for (const Side side : Utils::straightSides) {
      const Slot* next = slot->nearSlot[side];
      if (!next) continue;
      // Both ends are the same because a roll exchanges no chips.
      Outcome outcome(slot->Cell(), slot->Cell());
      outcome.CrushRoll(side);
      moves.push_back({slot->Cell(), next->Cell(), outcome.Rating()});
    }
  }
}

}  // namespace

std::vector<RatedMove> RateMoves() {
  std::vector<RatedMove> moves;
  for (const GameMain::Move& move : GameMain::main->FindMoves()) {
    Outcome outcome(move.From(), move.To());
    if (move.solution) {
      // Either chip may complete a line where it lands, so both ends are tried. Specials from the
      // two add up.
      outcome.CrushMatchAt(move.From());
      outcome.CrushMatchAt(move.To());
    } else {
      outcome.CrushMix();
    }
    moves.push_back({move.From(), move.To(), outcome.Rating()});
  }
  AddCandyRolls(moves);
  return moves;
}

}  // namespace trellway
