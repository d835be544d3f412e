// Preparing a sub-board for play: its colour list, the first fill and the end bonus's extra colour.
#include <algorithm>

#include "level/map_data.h"
#include "level/pick_list.h"

namespace trellway {
namespace {

// Lines and the lower right square are counted apart, so one cell gets at most 200 redraws after
// its first draw.
constexpr int kMaxRedraws = 100;
// With the default weights the list has 100 entries, so 20 more give the new colour a chance of 20
// in 120.
constexpr int kBonusColorWeight = 20;
constexpr int kBonusTableWeight = 30;

using Offsets = std::initializer_list<BoardPosition>;

// The neighbours with which a chip would make a line of three or a square.
constexpr Offsets kLinesAndSquares[] = {
    {{0, 1}, {0, 2}},           {{1, 0}, {2, 0}},         {{0, -1}, {0, -2}},
    {{-1, 0}, {-2, 0}},         {{-1, 0}, {1, 0}},        {{0, -1}, {0, 1}},
    {{-1, 1}, {0, 1}, {-1, 0}}, {{0, 1}, {1, 1}, {1, 0}}, {{-1, 0}, {-1, -1}, {0, -1}},
};
// This square has an allowance of redraws to itself.
constexpr Offsets kLowerRightSquare = {{0, -1}, {1, -1}, {1, 0}};

template <typename Visit>
void ForEachCellByColumns(Visit visit) {
  for (int x = 0; x < MapBoardData::width; ++x) {
    for (int y = 0; y < MapBoardData::height; ++y) visit(BoardPosition(x, y));
  }
}

// A cell's chip, given what else stands on it.
int ChipToStartWith(const MapBoardData& board, BoardPosition cell) {
  const IBlockType block = board.blocks[cell];
  if (!board.slots[cell]) return MapBoardData::kNoChip;
  // The distance from the family's first kind is the colour, so NumberChocolate_4 gives 4. Plain
  // NumberChocolate gives 0, which is kRandomChip, so the fill draws its colour. Chocolates with
  // another number fall through to kNoChip.
  if (MapData::IsNumberChocolate(block) && board.inOrder[cell] == 1) return block - IBlockType::NumberChocolate;
  // These blocks hold a chip, so kNoChip is raised from -1 to 0 and the fill draws one.
  if (MapData::IsBlockTypeIncludingChip(block)) return std::max(board.chips[cell], MapBoardData::kRandomChip);
  return block == IBlockType::None ? board.chips[cell] : MapBoardData::kNoChip;
}

// Level data may hold 9 and 10, which make no chip.
bool IsColor(int chip) { return chip > 0 && chip != 9 && chip != 10; }

template <typename IsUsed>
std::optional<int> PickUnusedColorId(IsUsed isUsed) {
  std::vector<int> candidates;
  for (int id = 0; id < MapData::MaxBlockColor; ++id) {
    if (!isUsed(id)) candidates.push_back(id);
  }
  // Empty when all six colours are in use; callers then add nothing.
  return candidates.empty() ? std::nullopt : std::optional(PickFrom(candidates));
}

bool DropsColor(const GeneratorSpecialDropTables& tables, int color) {
  for (const auto& [cell, table] : tables) {
    for (const MapDataDropProbBlock& entry : table.dropBlocks) {
      // An entry without weight never drops, so its colour still counts as unused.
      if (entry.prob > 0 && entry.chipColor == color) return true;
    }
  }
  return false;
}

}  // namespace

// The level must already be in MapData::main, because the bring-down list and the digging grid are
// written there and not into this sub-board.
void MapBoardData::InitForGamePlay() {
  MapData& level = *MapData::main;
  // Comes before the lists are built, because every later draw needs at least one entry to pick
  // from.
  CheckColorWeights(dropBlockProb);
  chipCount = static_cast<int>(std::ranges::count_if(dropBlockProb, [](int weight) { return weight > 0; }));
  dropRandomChipColor = GenerateRandomList(dropBlockProb);
  level.dropRandomBringDown = GenerateRandomList(level.dropBringDownProb);
  for (MapDataMovingSlot& group : listMovingSlot) group.InitForGamePlay();
  for (MapDataRotationSlot& group : listRotationSlot) group.InitForGamePlay();
  if (level.target == GoalTarget::Digging) level.InitForDiggingMode();
}

int MapBoardData::GetRandomChip() const { return PickFrom(dropRandomChipColor); }

int MapBoardData::GetRandomChipExceptOneColor(int exceptColorId) const {
  // When the list holds nothing but the excluded colour, the loop below would never end, so that
  // colour is returned after all.
  if (std::ranges::count(dropRandomChipColor, exceptColorId) == std::ssize(dropRandomChipColor)) return exceptColorId;
  int color = GetRandomChip();
  while (color == exceptColorId) color = GetRandomChip();
  return color;
}

void MapBoardData::FirstChipGeneration() {
  // The passes must stay apart. This one settles the fixed chips of the whole board first, so that
  // the draws can avoid matching them, including those in later columns.
  ForEachCellByColumns([this](BoardPosition cell) { chips[cell] = ChipToStartWith(*this, cell); });
  // Cells still waiting hold 0 and GetChip gives 0 outside the board, so neither can match a drawn
  // colour, which is at least 1.
  ForEachCellByColumns([this](BoardPosition cell) {
    if (chips[cell] == kRandomChip) NewRandomChipFirstGeneration(cell.x, cell.y, true);
  });
  // Waits until the last draw, since 0 means "random" up to here. Cells without a chip stay at -1.
  ForEachCellByColumns([this](BoardPosition cell) {
    if (IsColor(chips[cell])) --chips[cell];
  });
}

void MapBoardData::NewRandomChipFirstGeneration(int x, int y, bool unmatching) {
  const auto completes = [&](Offsets pattern) {
    return std::ranges::all_of(pattern,
                               [&](BoardPosition step) { return GetChip(x + step.x, y + step.y) == chips(x, y); });
  };
  // Few colours, or fixed chips round the cell, can leave no way out; the cell then keeps a matching colour.
  int redraws = 0;
  int squareRedraws = 0;
  const auto needsRedraw = [&] {
    // A line or square found here decides alone: once its allowance is spent, the chip stays and
    // the lower right square is not tested.
    if (std::ranges::any_of(kLinesAndSquares, completes)) return redraws++ < kMaxRedraws;
    return completes(kLowerRightSquare) && squareRedraws++ < kMaxRedraws;
  };
  do {
    // The list holds ids from 0, the fill works with colours from 1: id 2 is stored as 3, and the
    // last pass turns it back into 2.
    chips(x, y) = GetRandomChip() + 1;
  } while (unmatching && needsRedraw());
}

// The colour for the ordinary list and the one for the special tables are picked separately, so
// they can differ.
void MapBoardData::AddChipTypeInRandomList(GeneratorSpecialDropTables& boardTables) {
  if (const auto id =
          PickUnusedColorId([this](int used) { return std::ranges::count(dropRandomChipColor, used) > 0; })) {
    dropRandomChipColor.insert(dropRandomChipColor.end(), kBonusColorWeight, *id);
  }
  if (boardTables.empty()) return;
  // Tables store colours from 1, hence the + 1. One colour is chosen for all tables, and it must
  // be unused in every one of them.
  const auto id = PickUnusedColorId([&](int used) { return DropsColor(boardTables, used + 1); });
  if (!id) return;
  for (auto& [cell, table] : boardTables) {
    // The total grows with the new entry's weight, so that it goes on covering the entry written
    // below.
    table.totalProb += kBonusTableWeight;
    table.dropBlocks[*id] = {ChipType::SimpleChip, *id + 1, kBonusTableWeight};
  }
}

int MapBoardData::GetChipDig(int digGridX, int digGridY) const {
  const Grid<int>& chipsDig = MapData::main->chipsDig;
  return chipsDig.Contains(digGridX, digGridY) ? chipsDig(digGridX, digGridY) : 0;
}

}  // namespace trellway
