#include "session/hud/collect_icon.h"

#include <algorithm>
#include <array>
#include <utility>

#include "board/board_geometry.h"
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
    {CarbonatedDrink, "drink_blue_3"},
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

}  // namespace

Sprite LoadCollectIcon(std::string_view path) {
  if (!path.starts_with(kCollectIconFolder)) return {};
  const auto kind = MapDataCollectBlock::GetCollectBlockTypeFromString(path.substr(kCollectIconFolder.size()));
  if (kind == Crunky) return Sprite(CrunchyIcon());
  const auto* icon = std::ranges::find_if(kKindIcons, [kind](const auto& row) { return row.first == kind; });
  return icon == std::end(kKindIcons) ? Sprite() : Sprite(icon->second);
}

}  // namespace trellway
