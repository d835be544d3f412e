// The picture, caption and hint of every palette word and level code.
#include <fmt/format.h>

#include "editor/map_tool_support.h"
#include "shell/util/text.h"
#include "templates/board/turned_pictures.h"
#include "templates/editor/editor_kit.h"

namespace trellway::editor_kit {
namespace {

using fmt::format;

// Hits run from 1 to this for crunchy blocks, knots, buttons, drinks and ground, and each needs a
// picture for every step.
constexpr int kStrengths = 3;
// Order numbers above this get no entry of their own, so a lookup by such a key has to allow for a
// missing one.
constexpr int kDrawnOrderNumbers = 9;

// The rows are filled by position, so one that needs a spriteName must also spell out its hint and
// degrees, as "RBN01" does with its 0.
struct Word {
  const char* keys;  // Separated by blanks.
  const char* sprite;
  const char* caption;
  const char* hint = "";
  double degrees = 0;
  const char* spriteName = "";
};

constexpr char kFallHint[] = "Candies fall out of the cell this way. With Lock, they cannot slide out sideways.";
constexpr char kRibbonHint[] = "Stored with the level, but the game puts no ribbons on its board.";
// For entries that stand for a whole family and open a list, such as "O8" or "ImgRail".
constexpr char kOpenerHint[] = "Choose one from the list that has opened.";

// Keys must not repeat: a later entry replaces an earlier one without notice. Degrees turn
// counterclockwise. The fall arrow is drawn pointing down, so right is 90, up 180 and left 270;
// the wall is drawn for the right side, and 90 brings it to the top.
constexpr Word kWords[] = {
    {"Eraser", "mark_eraser", "Eraser", "Takes this tab's things off a cell. A right click empties the whole cell."},
    {"SLOT", "tile_0", "Cell / hole", "Turns a cell into a hole, and back."},
    {"SLOT.1", "tile_1", "Cell"},
    {"B1", "rock_candy_1", "Rock 1", "Rock candy under the candy, which takes one hit."},
    {"B", "rock_candy_2", "Rock"},
    {"B2", "rock_candy_2", "Rock 2", "Rock candy under the candy, which takes two hits."},
    {"J", "jelly", "Jelly", "Jelly, which matches spread in Jelly mode."},
    {"MK", "milk", "Milk", "Milk that is there from the start, in CollectCracker mode."},
    {"Rotation", "mark_rotate", "Rotating", "Click a dot to place a rotating group, and its dot again to remove it."},
    {"Moving", "mark_move", "Moving", "Click a dot to place a moving group, and its dot again to remove it."},

    {"G", "mark_generator", "Generator", "New candies come from this cell. Every column that empties needs one."},
    {"GS", "mark_special_generator", "Special", "A generator that draws its pieces from a table of percentages."},
    {"BDS", "bring_down_start", "Drop start", "Where baskets enter. Saved in BringDown and CollectCracker modes."},
    {"BDE", "bring_down_end", "Drop end", "Where baskets leave. Saved in BringDown and CollectCracker modes."},
    {"GateEnter", "gate_arrow", "Entrance", "Where the milk comes in, in Trellway mode."},
    {"GateExit", "gate", "Exit", "Where the milk must get to, in Trellway mode."},
    {"Tutorial", "tutorial_hand", "Tutorial", "Mark the two cells of the swap that the tutorial shows."},
    {"Safe", "mark_safe", "Safe", "Factories spare this cell; crows, slime and pastry bags do not."},
    {"DD", "mark_direction", "Fall down", kFallHint},
    {"DR", "mark_direction", "Fall right", kFallHint, 90},
    {"DU", "mark_direction", "Fall up", kFallHint, 180},
    {"DL", "mark_direction", "Fall left", kFallHint, 270},
    {"ImgRail", "rail_turn_right", "Rails", kOpenerHint},
    {"ImgTunnel", "tunnel_bend", "Tunnels", kOpenerHint},
    {"ImgRibbon", "mark_knot_1", "Ribbons", kOpenerHint},
    {"ImgYarn", "cloth_button_1", "Yarn", kOpenerHint},
    {"Rail", "rail_straight", "Link", "Click a cell, then the cell that it moves to. Only closed loops move."},
    {"RBN01", "mark_ribbon_straight", "Level", kRibbonHint, 0, "H"},
    {"RBN02", "mark_ribbon_straight", "Upright", kRibbonHint, 90, "V"},
    {"RBN03", "mark_ribbon_bend", "Bend", kRibbonHint},
    {"RBN04", "mark_ribbon_bend", "Bend", kRibbonHint, 90},
    {"RBN05", "mark_ribbon_bend", "Bend", kRibbonHint, 180},
    {"RBN06", "mark_ribbon_bend", "Bend", kRibbonHint, 270},
    {"YARN", "yarn", "Yarn", "The thread between two buttons; a button's last hit unravels it.", 0, "yarn"},

    {"RA", "mark_random", "Random"},
    {"E", "mark_empty", "Empty", "The cell starts without a candy."},
    {"N0W", "candy_rainbow", "Rainbow", "A rainbow bomb."},
    {"N0L", "candy_roller", "Roller", "A rolling candy."},
    {"N0R", "mark_random", "Chameleon", "A candy that changes its colour."},
    {"N0D", "bring_down", "Basket", "To be brought down to a drop end."},
    {"N0O", "cracker", "Cracker", "To be floated up on the milk."},
    {"N0H", "candy_row_red", "Row bomb"},
    {"N0V", "candy_column_blue", "Col. bomb"},
    {"N0B", "candy_area_purple", "Area bomb"},
    {"N0P", "pocket", "Pocket"},

    {"O1", "jail", "Jail", "A chocolate jail, which holds the candy under it."},
    {"O2", "crunchy_1", "Crunchy"},
    {"O4", "crow_idle", "Crow", "Hit only by specials and boosters."},
    {"O5", "rescue_friend", "Friend", "Freed by the milk, in Trellway mode."},
    {"O6", "pastry_bag_idle", "Pastry bag", "Shoots a chocolate jail onto a candy every few turns."},
    {"O7", "magic_crow_idle", "Magic crow", "Steals candies. Hit only by specials and boosters."},
    {"O8", "dig_candy", "Dig", kOpenerHint},
    {"O8.H0", "dig_blank", "Solid rock"},
    {"O8.1", "dig_treasure_1", "Gold"},
    {"O8.2", "dig_treasure_2", "Silver"},
    {"O8.3", "dig_treasure_3", "Bronze"},
    {"O9", "slime_idle", "Slime", "Spreads between turns. Hit only by specials and boosters."},
    {"O10", "milk_carton", "Carton", "Raises the milk, in CollectCracker mode."},
    {"O11", "drink_blue_3", "Drinks", kOpenerHint},
    {"O12", "pocket", "Pocket", "Catches the rolling candies that are rolled into it."},
    {"O13", "number_block_1", "Numbered", kOpenerHint},
    {"WH", "wall", "Top wall", "A wall along the cell's top side.", 90},
    {"WV", "wall", "Right wall", "A wall along the cell's right side."},
    {"RB", "gingerbread_1", "Ginger"},
    {"X", "cross", "No goal"},
};

// The sprite field is only the colour's part of a name, which AddColour puts into "candy_{}",
// "drink_{}_{}" and others.
struct Colour {
  const char* sprite;
  const char* caption;
};

// The order is part of the level codes: the place in this table, counted from 1, is the number in
// the key. Red is N1 and purple N6, so moving a row would show the wrong colour for the codes.
constexpr Colour kColours[] = {{"red", "Red"},     {"orange", "Orange"}, {"yellow", "Yellow"},
                               {"green", "Green"}, {"blue", "Blue"},     {"purple", "Purple"}};

// Gives the one-hit type only. AddStrength reaches the others by adding to it, so the types for
// two and three hits must follow it directly in IBlockType.
struct Ground {
  IBlockType weakest;
  // Null for plain ground, which then gets no overlay.
  const char* buried;
  const char* caption;
};

constexpr Ground kGrounds[] = {
    {IBlockType::Digging_HP1, nullptr, "Ground"},
    {IBlockType::Digging_HP1_Collect, "dig_candy", "Candy"},
    {IBlockType::Digging_HP1_Bomb1, "dig_bomb", "Bomb"},
    {IBlockType::Digging_HP1_Bomb2, "dig_moves", "Moves"},
    {IBlockType::Digging_HP1_Bomb3, "dig_column", "Column"},
    {IBlockType::Digging_HP1_Treasure_G1, "dig_treasure_1", "Gold"},
    {IBlockType::Digging_HP1_Treasure_G2, "dig_treasure_2", "Silver"},
    {IBlockType::Digging_HP1_Treasure_G3, "dig_treasure_3", "Bronze"},
};

// Writes straight into the editor's own map and keeps nothing itself, so it must not outlive the
// editor that it is made from.
class IconList {
 public:
  explicit IconList(MapToolManager& editor) : icons(editor.dicSpriteBlockList) {}

  // Replaces the whole entry, so degrees, overlay and spriteName go back to their defaults. The
  // reference that it returns is for setting those afterwards.
  MapToolIcon& Add(const std::string& key, std::string_view sprite, std::string caption, std::string hint = {}) {
    return icons[key] = {.caption = std::move(caption), .hint = std::move(hint), .sprite = Sprite(sprite)};
  }

  void AddWords() {
    for (const Word& word : kWords) {
      // One row may serve several keys, each of which gets its own copy of the entry.
      for (const std::string_view key : Split(word.keys, ' ')) {
        MapToolIcon& icon = Add(std::string(key), word.sprite, word.caption, word.hint);
        icon.degrees = word.degrees;
        icon.spriteName = word.spriteName;
      }
    }
    // Relies on the loop above having added "N0R"; the table has no column for an overlay.
    icons.at("N0R").overlay = Sprite("candy_chameleon");
  }

  // Adds everything that comes in a given colour. For number 5, blue, "N5" shows candy_blue, "N5H"
  // candy_row_blue and "O11.5.H2" drink_blue_2.
  void AddColour(int number, const Colour& colour) {
    const std::string_view name = colour.sprite;
    Add(format("N{}", number), format("candy_{}", name), colour.caption, "The cell starts with this candy.");
    Add(format("N{}H", number), format("candy_row_{}", name), "Row bomb", "Clears its row.");
    Add(format("N{}V", number), format("candy_column_{}", name), "Col. bomb", "Clears its column.");
    Add(format("N{}B", number), format("candy_area_{}", name), "Area bomb", "Clears the cells round it.");
    Add(format("O3.{}", number), format("jam_jar_{}_1", name), "Factory", "Fills when hit, but throws no jam in play.");
    // Without a number of hits the key stands for the drink of that colour as such, and shows its
    // picture for three.
    Add(format("O11.{}", number), format("drink_{}_3", name), "Drinks");
    for (int hits = 1; hits <= kStrengths; ++hits) {
      Add(format("O11.{}.H{}", number, hits), format("drink_{}_{}", name, hits), format("{} {}", colour.caption, hits),
          "A drink, hit by matches of its own colour.");
    }
    AddNumberedChocolate(number, format("number_candy_{}", name), colour.caption);
  }

  // On the canvas the key is followed by the cell's order number.
  void AddNumberedChocolate(int colour, std::string_view sprite, const char* caption) {
    // The bare key shows the picture of 1. With colour 5, "O13.5" shows number_candy_blue_1 and
    // "O13.5:3" shows number_candy_blue_3. Colour 0 is used for the blocks of any colour.
    Add(format("O13.{}", colour), format("{}_1", sprite), caption,
        "Numbered chocolate: placed in the order 1, 2, 3...");
    for (int order = 1; order <= kDrawnOrderNumbers; ++order) {
      Add(format("O13.{}:{}", colour, order), format("{}_{}", sprite, order), caption);
    }
  }

  // Called once for each number of hits, and adds that one step of everything that is not tied to
  // a colour.
  void AddStrength(int hits) {
    Add(format("O2.{}", hits), format("crunchy_{}", hits), format("Crunchy {}", hits), "Hit by matches beside it.");
    Add(format("KNOT.{}", hits), format("mark_knot_{}", hits), format("Knot {}", hits), "Only on a straight ribbon.");
    Add(format("CBTN.{}", hits), format("cloth_button_{}", hits), format("Button {}", hits), "Only on yarn.");
    for (const Ground& ground : kGrounds) {
      // The key comes from MapData and is not spelled here, so the palette uses MapData's own code
      // for the type. For hits 2 the type is weakest + 1 and the picture dig_2, with whatever is
      // buried laid over it.
      MapToolIcon& icon = Add(MapData::GetBlockJsonFormat(ground.weakest + (hits - 1)), format("dig_{}", hits),
                              format("{} {}", ground.caption, hits), "Ground that takes that many hits.");
      if (ground.buried) icon.overlay = Sprite(ground.buried);
    }
  }

  // The place in the table, counted from 1, makes the key: the second rail is "RI2", a straight
  // rail turned by 180. Add new pictures at the end, because one put in between would shift the
  // codes of all that follow.
  void AddTurned(std::string_view prefix, std::span<const Turned> pictures, const char* caption, const char* hint) {
    for (int number = 1; const Turned& picture : pictures) {
      Add(format("{}{}", prefix, number), picture.sprite, format("{} {}", caption, number), hint).degrees =
          picture.degrees;
      ++number;
    }
  }

 private:
  decltype(MapToolManager::dicSpriteBlockList)& icons;
};

// Hangs from its top left corner, and lets the cells show through.
Template GingerManTemplate(const std::string& key, const MapToolIcon& icon, const Vec2& cells) {
  // The builder runs later, so it takes the icon and the size by value. A change made to the
  // icon's entry after this call does not reach the template.
  return {key, [icon, size = cells * MapToolSlot::kSize](Object* root) {
            root->SetPivot(anchor::kTopLeft)->SetSize(size);
            // The figures are drawn upright, so the picture is given its size before the turn. For
            // 4 by 2 cells it is 2 wide and 4 high, and the icon's 90 degrees then make it cover
            // the 4 by 2.
            const Vec2 upright{std::min(size.x, size.y), std::max(size.x, size.y)};
            ShowIcon(root->AddChild("Figure", {}, upright), &icon, kWhite.WithAlpha(0.6));
            Outline(root, theme::kGold);
          }};
}

void AddGingerMen(IconList& icons, MapToolManager& editor) {
  constexpr int kLargest = 4;
  for (int side = 1; side <= kLargest; ++side) {
    // Each size comes upright and lying: side 2 gives "RB24" and "RB42". With sides up to 4 no
    // length passes 8, so the two digits in a key cannot be misread.
    for (const glm::ivec2& cells : {glm::ivec2(side, 2 * side), glm::ivec2(2 * side, side)}) {
      const std::string key = format("RB{}{}", cells.x, cells.y);
      MapToolIcon& icon = icons.Add(key, format("gingerbread_{}", side), format("{} x {}", cells.x, cells.y),
                                    "Click the figure's top left cell, then cover it with rock candy.");
      // Has to be set before the template is made, since that copies the icon.
      icon.degrees = cells.x > cells.y ? 90 : 0;
      editor.gingerManTemplates[key] = GingerManTemplate(key, icon, cells);
    }
  }
}

}  // namespace

// Has to run before any tile is built, because Tile and Item look up their keys here and expect to
// find them.
void AddIcons(MapToolManager& editor) {
  IconList icons(editor);
  icons.AddWords();
  // Counts from 1, since 0 is the number for any colour in the line after the loop.
  for (int number = 1; const Colour& colour : kColours) icons.AddColour(number++, colour);
  icons.AddNumberedChocolate(0, "number_block", "Any colour");
  for (int hits = 1; hits <= kStrengths; ++hits) icons.AddStrength(hits);
  icons.AddTurned("RI", kRails, "Rail", "The picture of a linked rail cell. Without one it is drawn straight.");
  icons.AddTurned("TN", kTunnels, "Tunnel", "Walls off two sides of the cell.");
  AddGingerMen(icons, editor);
}

}  // namespace trellway::editor_kit
