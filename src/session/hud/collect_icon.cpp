#include "session/hud/collect_icon.h"

#include <algorithm>
#include <array>
#include <utility>

#include "board/board_geometry.h"
#include "chips/chip.h"
#include "level/level_limits.h"
#include "level/map_board_data.h"
#include "level/map_data.h"
#include "level/map_data_collect_block.h"

namespace trellway {

namespace {

using enum CollectBlockType;

constexpr std::pair<CollectBlockType, std::string_view> kKindIcons[] = {
    {NormalRed, "candy_red"},
    {NormalOrange, "candy_orange"},
    {NormalYellow, "candy_yellow"},
    {NormalGreen, "candy_green"},
    {NormalBlue, "candy_blue"},
    {NormalPurple, "candy_purple"},
    {RescueGingerMan, "gingerbread_1"},
    {BringDown, "bring_down"},
    {RockCandy, "rock_candy_2"},
    {Crow, "crow_idle"},
    {RescueFriend, "rescue_friend"},  // In its bubble, unlike the gingerbread man under rock candy.
    {ChocolateJail, "jail"},
    {Jelly, "jelly"},
    {Chameleon, "candy_chameleon"},
    {PastryBag, "pastry_bag_idle"},
    {MagicalCrow, "magic_crow_idle"},
    {MakeSimpleBomb, "candy_area_purple"},
    {MakeHBomb, "candy_row_red"},
    {MakeVBomb, "candy_column_blue"},
    {MakeCandyChip, "candy_roller"},
    {MakeRainbowChip, "candy_rainbow"},
    {DiggingCandy, "dig_candy"},
    {DiggingTreasure_G1, "dig_treasure_1"},
    {DiggingTreasure_G2, "dig_treasure_2"},
    {DiggingTreasure_G3, "dig_treasure_3"},
    {OreoCracker, "cracker"},
    {PocketCandy, "pocket"},
    {NumberChocolate, "number_block_1"},
};

// A crunchy block looks different at each level: the goal shows it as most of the level's crunchy blocks start.
std::string_view CrunchyIcon() {
  constexpr std::array kLevels{IBlockType::Crunky_HP1, IBlockType::Crunky_HP2, IBlockType::Crunky_HP3};
  constexpr std::array<std::string_view, kLevels.size()> kIcons{"crunchy_1", "crunchy_2", "crunchy_3"};
  std::array<int, kLevels.size()> counts{};
  if (MapData::main) {
    for (const auto& board : MapData::main->listBoardData) {
      for (const BoardPosition cell : kAllPositions) {
        const auto* level = std::ranges::find(kLevels, board->blocks[cell]);
        if (level != kLevels.end()) ++counts.at(static_cast<std::size_t>(level - kLevels.begin()));
      }
    }
  }
  // On a tie the stronger one, which takes longer to break.
  std::size_t shown = 0;
  for (std::size_t level = 1; level < counts.size(); ++level) {
    if (counts.at(level) >= counts.at(shown) && counts.at(level) > 0) shown = level;
  }
  return kIcons.at(shown);
}

// Drinks come in the colours of the candies that break them: the goal shows the colour that it names, or else the one
// of most of the level's drinks.
std::string DrinkIcon(std::string_view code) {
  constexpr int kFirst = static_cast<int>(IBlockType::SpriteDrink_1_HP1);
  constexpr int kLast = static_cast<int>(IBlockType::SpriteDrink_6_HP3);
  constexpr int kLevels = 3;
  std::array<int, LevelLimits::MaxBlockColor> counts{};
  if (MapData::main) {
    for (const auto& board : MapData::main->listBoardData) {
      for (const BoardPosition cell : kAllPositions) {
        const int type = static_cast<int>(board->blocks[cell]);
        if (type >= kFirst && type <= kLast) ++counts.at(static_cast<std::size_t>((type - kFirst) / kLevels));
      }
    }
  }
  // On a tie the first colour, as the colours are listed.
  int shown = static_cast<int>(std::ranges::max_element(counts) - counts.begin());
  if (code.size() == std::string_view("O11.1").size() && code.starts_with("O11.")) {
    const int named = code.back() - '1';
    if (named >= 0 && named < LevelLimits::MaxBlockColor) shown = named;
  }
  return Chip::ColoredSpriteName("drink", shown) + "_3";
}

}  // namespace

Sprite LoadCollectIcon(std::string_view path) {
  if (!path.starts_with(kCollectIconFolder)) return {};
  const auto kind = MapDataCollectBlock::GetCollectBlockTypeFromString(path.substr(kCollectIconFolder.size()));
  if (kind == Crunky) return Sprite(CrunchyIcon());
  if (kind == CarbonatedDrink) return Sprite(DrinkIcon(path.substr(kCollectIconFolder.size())));
  const auto* icon = std::ranges::find_if(kKindIcons, [kind](const auto& row) { return row.first == kind; });
  return icon == std::end(kKindIcons) ? Sprite() : Sprite(icon->second);
}

}  // namespace trellway
