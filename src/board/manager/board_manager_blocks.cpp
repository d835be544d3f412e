// Building a sub-board's blocks and yarn.
#include "board/cells/block_interface.h"
#include "board/cells/slot.h"
#include "board/cells/slot_gravity.h"
#include "board/manager/board_manager.h"
#include "level/map_data.h"
#include "obstacles/actors/candy_factory.h"
#include "obstacles/actors/crow.h"
#include "obstacles/actors/green_slime.h"
#include "obstacles/actors/pastry_bag.h"
#include "obstacles/blocks/milk_carton.h"
#include "obstacles/blocks/number_chocolate_block.h"
#include "obstacles/blocks/sprite_drink.h"
#include "obstacles/blocks/yarn.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

// The enum keeps the levels of a family next to each other, weakest first, and the range test, the
// level digit and the drink divisions all count on that run being this long.
constexpr int kBlockLevels = 3;

struct BlockRecipe {
  std::string templateName;
  // Used as it stands by the recipes that give only a template: the layered families and both
  // crows.
  std::string_view namePrefix = "Block_";
};

// None for the kinds that the build does not make from the block grid.
std::optional<BlockRecipe> RecipeFor(IBlockType type) {
  using enum IBlockType;
  const auto& letters = BoardManager::chipTypesSimple;
  constexpr std::pair<IBlockType, std::string_view> kLayeredFamilies[] = {
      {Crunky_HP1, "Obstacle_Crunky"},
      {Digging_HP1, "Obstacle_D_normal"},
      {Digging_HP1_Collect, "Obstacle_D_normal_Candy"},
      {Digging_HP1_Bomb1, "Obstacle_D_Question_b1"},
      {Digging_HP1_Bomb2, "Obstacle_D_Question_b2"},
      {Digging_HP1_Bomb3, "Obstacle_D_Question_b3"},
      {Digging_HP1_Treasure_G1, "Obstacle_D_normal_Treasure_G1"},
      {Digging_HP1_Treasure_G2, "Obstacle_D_normal_Treasure_G2"},
      {Digging_HP1_Treasure_G3, "Obstacle_D_normal_Treasure_G3"},
  };
  // The level is the distance from the weakest member plus one, so the kind two after Digging_HP1
  // becomes "Obstacle_D_normal_lv3".
  for (const auto& [weakest, stem] : kLayeredFamilies) {
    if (IsBetween(type, weakest, weakest + (kBlockLevels - 1))) {
      return BlockRecipe{fmt::format("{}_lv{}", stem, type - weakest + 1)};
    }
  }
  if (IsBetween(type, CandyFactory_1, CandyFactory_6)) {
    return BlockRecipe{fmt::format("Eff_jam_{}", letters[type - CandyFactory_1]), "JamBottle_"};
  }
  if (IsBetween(type, SpriteDrink_1_HP1, SpriteDrink_6_HP3)) {
    // All levels of a drink share one template, so the division drops the level: an offset of 7
    // from SpriteDrink_1_HP1 gives index 2, the third letter. The level itself reaches the drink
    // through Initialize.
    return BlockRecipe{fmt::format("Obstacle_Sprite_Drink_{}", letters[(type - SpriteDrink_1_HP1) / kBlockLevels]),
                       "SpriteDrink_"};
  }
  if (MapData::IsNumberChocolate(type)) return BlockRecipe{"Obstacle_Number_Chocolate", "NumberChocolate_"};
  switch (type) {
    case ChocolateJail:
      return BlockRecipe{"ChocolateJail", "ChocolateJail_"};
    case RescueFriend:
      return BlockRecipe{"Obstacle_gingerman_idle", "RescueFriend"};
    case Crow:
      return BlockRecipe{"Eff_Crow_idle"};
    case MagicalCrow:
      return BlockRecipe{"Eff_MC_idle"};
    case PastryBag:
      return BlockRecipe{"Obstacle_pastrybag_idle", "PastryBag_"};
    case GreenSlime:
      return BlockRecipe{"Obstacle_Slime_body_idle", "Slime_"};
    case DiggingBlank:
      return BlockRecipe{"Obstacle_D_Blank", "DigBlank_"};
    case MilkCarton:
      return BlockRecipe{"Obstacle_MilkCarton", "MilkCorton_"};
    case Pocket:
      return BlockRecipe{"Obstacle_Pocket", "Pocket_"};
    default:
      return std::nullopt;
  }
}

// Null when the cell's block is of another class or there is none, so callers can use it as a test
// for yarn.
Yarn* YarnAt(BoardPosition cell) { return dynamic_cast<Yarn*>(BoardManager::main->GetBlock(cell.x, cell.y)); }

template <class Kind>
void Enlist(std::vector<Ref<Kind>>& list, BlockInterface* block) {
  // The cast gives null for a block of another class, which lets the caller offer one block to
  // every list in turn and have just the matching ones take it.
  if (auto* member = dynamic_cast<Kind*>(block)) list.emplace_back(member);
}

}  // namespace

// Needs the cells from GenerateSlots. The lists are emptied first because CompatibleCreateBlock
// only ever appends to them and counts up, so entries of the previous sub-board would otherwise
// stay. Yarn has no recipe and is left to SetYarnBlocks.
void BoardManager::GenerateBlocks() {
  listCrowBlock.clear();
  listCandyFactory.clear();
  listPastryBag.clear();
  listSlime.clear();
  listMilkCarton.clear();
  listNumberChocolate.clear();
  remainRescueFriendInBoard = 0;
  for (const Slot* slot : Cells()) {
    const BoardPosition cell = slot->Cell();
    CompatibleCreateBlock(cell.x, cell.y, boardData->blocks[cell], boardData->param1[cell], boardData->param2[cell]);
  }
  // Runs once, after the last block is in place.
  SlotGravity::Reshading();
}

// Turns one grid entry into a block: recipe, placement, registration, then initialisation. Without
// a cell or a recipe it returns early and leaves the grid entry as it was.
void BoardManager::CompatibleCreateBlock(int x, int y, IBlockType type, int param1, int param2) {
  Slot* slot = GetSlot(x, y);
  const std::optional<BlockRecipe> recipe = RecipeFor(type);
  if (!slot || !recipe) return;
  BlockInterface* block = BlockInterface::Place(recipe->templateName, recipe->namePrefix, slot, type);

  Enlist(listCandyFactory, block);
  Enlist(listCrowBlock, block);
  Enlist(listPastryBag, block);
  Enlist(listSlime, block);
  Enlist(listMilkCarton, block);
  Enlist(listNumberChocolate, block);
  // Both counts are set before Initialize runs on the bag further down.
  if (auto* bag = dynamic_cast<PastryBag*>(block)) {
    bag->makeTurnCount = param1;
    bag->makeChocolateCount = param2;
  }
  if (type == IBlockType::RescueFriend) ++remainRescueFriendInBoard;
  // GenerateSlots puts this kind into the holes of a digging level. The cell exists but can be
  // neither crushed nor controlled, and walls close it on each straight side.
  if (type == IBlockType::DiggingBlank) {
    slot->canBeCrush = slot->canBeControl = false;
    for (const Side side : Utils::straightSides) slot->SetWall(side);
  }

  if (auto* drink = dynamic_cast<SpriteDrink*>(block)) {
    // Quotient and remainder split the offset into two indexes from 0: an offset of 7 gives colour
    // 2 and level 1, the middle one.
    const int variant = type - IBlockType::SpriteDrink_1_HP1;
    drink->Initialize(variant / kBlockLevels, variant % kBlockLevels);
  } else if (auto* chocolate = dynamic_cast<NumberChocolateBlock*>(block)) {
    const bool isAnyColor = type == IBlockType::NumberChocolate;
    // A coloured kind gives its colour as an index from 0, so NumberChocolate_1 is colour 0; the
    // plain kind draws a colour at random.
    chocolate->Initialize(isAnyColor ? boardData->GetRandomChip() : type - IBlockType::NumberChocolate_1,
                          boardData->inOrder(x, y));
  } else {
    block->Initialize();
  }
  boardData->blocks(x, y) = block->blockType;  // A block of a random colour knows its kind only now.
}

// Works in two passes because a link needs both of its yarns to exist. The first pass places yarn
// from each button toward the next one on each side, and the second joins what was placed.
void BoardManager::SetYarnBlocks() {
  for (const Slot* slot : Cells()) {
    const BoardPosition cell = slot->Cell();
    if (boardData->clothButton[cell] <= 0 || !boardData->yarn[cell]) continue;
    for (const Side side : Utils::straightSides) CreateYarnAndClothButton(cell, side, FindYarnPath(cell, side));
  }
  for (const Slot* slot : Cells()) {
    if (boardData->clothButton[slot->Cell()] <= 0 || !YarnAt(slot->Cell())) continue;
    for (const Side side : Utils::straightSides) LinkYarns(slot->Cell(), side);
  }
}

// How many cells away the next button is along unbroken yarn; -1 when the yarn ends without one.
int BoardManager::FindYarnPath(BoardPosition from, Side side) const {
  // The step comes before the tests, so the button at the start is not found again. With yarn in
  // columns 1 to 4 of a row and buttons in 1 and 4, the walk to the right from column 1 returns 3.
  // The walk goes on only while IsInvalidCoordi returns true, and that test comes first so that
  // the grids are read after it.
  BoardPosition at = from;
  for (int distance = 1;; ++distance) {
    at = at + Utils::SideOffset(side);
    if (!IsInvalidCoordi(at.x, at.y) || !boardData->yarn[at]) return -1;
    if (boardData->clothButton[at] > 0) return distance;
  }
}

// Covers the start and the cells before the far button, but not that button. For buttons in
// columns 1 and 4, the walk to the right gives columns 1 to 3 a right-hand thread, and the walk to
// the left from column 4 gives columns 4 to 2 a left-hand one. A length of -1 places nothing.
void BoardManager::CreateYarnAndClothButton(BoardPosition from, Side side, int length) {
  BoardPosition at = from;
  for (int i = 0; i < length; ++i, at = at + Utils::SideOffset(side)) {
    Slot* slot = GetSlot(at);
    if (!slot) continue;
    // A cell on a stretch is reached from both ends, and again where stretches cross. The block
    // and its button are made on the first visit, and later visits only add a side.
    if (!slot->GetBlock()) {
      BlockInterface::Place("Yarn", "Yarn_", slot, IBlockType::Yarn)->Initialize();
      YarnAt(at)->CreateClothButton(boardData->clothButton[at]);
    }
    // Null when some other block already holds the cell; the thread then skips it.
    if (Yarn* yarn = YarnAt(at)) yarn->CreateYarn(side);
  }
}

// Links each yarn to the next along that side, as far as the next button.
void BoardManager::LinkYarns(BoardPosition from, Side side) {
  // The yarn at the current cell is known to exist: SetYarnBlocks checks the first one, and each
  // later one was tested as the next. Each call links one way only, and the walk from the button
  // at the other end makes the links back.
  for (BoardPosition at = from;;) {
    const BoardPosition next = at + Utils::SideOffset(side);
    if (!YarnAt(next)) return;
    YarnAt(at)->SetSideYarn(side, YarnAt(next));
    if (boardData->clothButton[next] > 0) return;
    at = next;
  }
}

}  // namespace trellway
