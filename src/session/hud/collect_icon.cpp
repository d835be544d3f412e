#include "session/hud/collect_icon.h"

#include <algorithm>
#include <utility>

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
    {RescueFriend, "rescue_friend_free"},
    {Crunky, "crunchy_1"},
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

}  // namespace

Sprite LoadCollectIcon(std::string_view path) {
  if (!path.starts_with(kCollectIconFolder)) return {};
  const auto kind = MapDataCollectBlock::GetCollectBlockTypeFromString(path.substr(kCollectIconFolder.size()));
  const auto* icon = std::ranges::find_if(kKindIcons, [kind](const auto& row) { return row.first == kind; });
  return icon == std::end(kKindIcons) ? Sprite() : Sprite(icon->second);
}

}  // namespace trellway
