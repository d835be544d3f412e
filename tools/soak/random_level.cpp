/*
 * Builds one random level as JSON text: a record in the "game" table and one to three boards in
 * the "map" table. RandomLevel draws the goal mode and the goals, then has a RandomBoard make each
 * map. A board keeps a base and a set of tokens for each cell, and its steps overwrite or add to
 * what earlier ones left, until WriteCells turns it all into text. Every choice comes from the one
 * Dice in a fixed order, so adding, removing or moving a draw changes what follows for the same
 * seed.
 */
#include "soak/random_level.h"

#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "board/board_geometry.h"
#include "level/format/field_text.h"
#include "level/format/packet_game_level_data.h"
#include "level/format/packet_game_map_data.h"
#include "level/map_data.h"

namespace trellway {
namespace {

constexpr int kSide = LevelLimits::MaxWidth;
constexpr int kColors = LevelLimits::MaxBlockColor;
// With two colours, or one, most boards cascade for ever.
constexpr int kFewestColors = 3;
// The chance, in percent, that a board has any one feature, and the most that it then has of it.
constexpr int kFeatureChance = 22;
constexpr int kMostOfAFeature = 6;

// In these, "c" stands for a colour and "h" for a strength.
constexpr std::string_view kChips[] = {"Nc", "NcH", "NcV", "NcB", "N0W", "N0L", "N0R", "N0D", "N0O", "E"};
constexpr std::string_view kBlocks[] = {"O2.h",     "O3.c",     "O4",       "O5",       "O7",       "O8.Hh",
                                        "O8.Hh.C1", "O8.Hh.Bh", "O8.Gh.T1", "O8.Sh.T1", "O8.Bh.T1", "O9",
                                        "O10",      "O11.c.Hh", "O12",      "E:O6.h.h"};
constexpr std::string_view kLayers[] = {"O1",   "B1",  "B2",  "J",   "MK", "WH",     "WV",
                                        "SAFE", "TNh", "BDS", "BDE", "G",  "RBN0h.h"};
constexpr std::string_view kGoals[] = {"Nc",  "Nc",  "RB",  "N0D",  "B",   "O4",  "O5",  "O2",
                                       "O1",  "J",   "N0R", "O6",   "O7",  "N0B", "N0H", "N0V",
                                       "N0L", "N0W", "O8",  "O8.h", "N0O", "O11", "N0P", "O13"};
constexpr GoalTarget kModes[] = {GoalTarget::Score,           GoalTarget::BringDown, GoalTarget::Trellway,
                                 GoalTarget::RescueGingerMan, GoalTarget::Jelly,     GoalTarget::Digging,
                                 GoalTarget::CollectCracker};

// Draws for each letter by itself, so "O8.Hh.Bh" may become "O8.H2.B3"; capitals stay. The number
// is added to '0', so both upper bounds must stay below ten.
std::string Fill(Dice& dice, std::string_view pattern) {
  std::string text(pattern);
  for (char& letter : text) {
    if (letter == 'c' || letter == 'h') letter = static_cast<char>('0' + dice.From(1, letter == 'c' ? kColors : 3));
  }
  return text;
}

void AddItem(std::string& list, std::string_view item) { list.append(list.empty() ? "" : ",").append(item); }

// An object is good for one call of Make, since the lists in its record are only appended to.
class RandomBoard {
 public:
  RandomBoard(Dice& dice, GoalTarget mode, int number)
      : dice(dice), mode(mode), record(kRandomLevelNumber, number, mode, MapBoardData()) {}

  PacketGameMapData Make() {
    for (const BoardPosition cell : kAllPositions) {
      // Only cells of the board get an entry, and AddGravity relies on that when it walks the map.
      if (cell.x < width && cell.y < height) cells[cell].base = "R";
    }
    // Holes come first, so a chip or block scattered later may fill one again. Of several bases
    // the last one stays, while tokens pile up.
    Scatter([](Cell& cell) { cell.base = "0"; });
    for (const auto code : kChips) Scatter([&](Cell& cell) { cell.base = Fill(dice, code); });
    for (const auto code : kBlocks) Scatter([&](Cell& cell) { cell.base = Fill(dice, code); });
    for (const auto code : kLayers) Scatter([&](Cell& cell) { cell.tokens.insert(Fill(dice, code)); });
    AddGravity();
    if (HasFeature()) AddNumberedChocolates();
    if (HasFeature()) AddYarn();
    if (HasFeature()) AddRail();
    while (HasFeature()) AddMovingGroup();
    while (HasFeature()) AddTurningGroup();
    if (mode == GoalTarget::RescueGingerMan || HasFeature()) AddGingerMan();
    if (mode == GoalTarget::Jelly) cells[AnyCell()].tokens.insert("J");
    if (mode == GoalTarget::Trellway) AddGates();
    ChooseColors();
    WriteCells();
    return record;
  }

 private:
  struct Cell {
    std::string base = "0";
    std::set<std::string> tokens;
  };

  // Each call is a fresh draw. Where Make repeats it in a loop, 22% of boards get at least one
  // group and about 5% (0.22 * 0.22) at least two.
  bool HasFeature() { return dice.Percent(kFeatureChance); }

  // The top left cell of a rectangle that lies within the board.
  BoardPosition AnyCorner(int columns, int rows) {
    // y grows upwards and a rectangle hangs down from its corner, so 3 rows on a board 9 high need
    // a y from 2 to 8. The braces also make sure that x is drawn before y, which function
    // arguments would not.
    return {dice.From(0, width - columns), dice.From(rows - 1, height - 1)};
  }
  BoardPosition AnyCell() { return AnyCorner(1, 1); }

  // The same cell may be hit twice, so the number drawn is an upper limit for the cells changed.
  void Scatter(const std::function<void(Cell&)>& change) {
    for (int left = HasFeature() ? dice.From(1, kMostOfAFeature) : 0; left > 0; --left) change(cells[AnyCell()]);
  }

  // One way for the whole board, with generators where it begins and exits where it ends, and a few stray cells.
  void AddGravity() {
    const char way = HasFeature() ? dice.Pick({'U', 'L', 'R'}) : 'D';
    const int depth = way == 'D' || way == 'U' ? height : width;
    for (auto& [place, cell] : cells) {
      const int along = way == 'D' || way == 'U' ? place.y : place.x;
      // Counts cells from the edge where the fall begins: on a board 9 high, 'D' gives 0 at y 8
      // and 8 at y 0, and 'U' the reverse.
      const int fallen = way == 'D' || way == 'L' ? depth - 1 - along : along;
      if (fallen == 0) AddGenerator(place);
      if (fallen == 0 && BringsDown(mode)) cell.tokens.insert("BDS");
      if (fallen == depth - 1 && BringsDown(mode)) cell.tokens.insert("BDE");
      if (way != 'D') cell.tokens.insert({'D', way});
    }
    Scatter([this](Cell& cell) {
      // The direction set by the loop above must go first, or the cell would bear two. "BDS" and
      // "BDE" begin with another letter and stay.
      std::erase_if(cell.tokens, [](const std::string& token) { return token.starts_with('D'); });
      cell.tokens.insert(dice.Pick({"DU", "DL", "DR", "DDL", "DRL"}));
    });
  }

  // 6% of generators are special, and 6% of the rest, about 5.6% of all, get a drop list of their
  // own. A list names its cell by x and y side by side, so x 3 and y 8 give "38".
  void AddGenerator(BoardPosition place) {
    constexpr int kSpecialChance = 6;
    const bool isSpecial = dice.Percent(kSpecialChance);
    cells[place].tokens.insert(isSpecial ? "GS" : "G");
    if (isSpecial) {
      AddItem(record.drop, fmt::format("GS|{}{}=N1-20:N2-20:N3-20:N4-20:{}-10", place.x, place.y,
                                       Fill(dice, dice.Pick({"NcH", "NcV", "NcB", "N0W", "N0L", "N0R"}))));
    } else if (dice.Percent(kSpecialChance)) {
      AddItem(record.drop, fmt::format("{}{}={}", place.x, place.y, Fill(dice, "Nc:0:NcH:NcB:0:N0W:N0L")));
    }
  }

  void AddNumberedChocolates() {
    // Counts down, so if two land on one cell, the lower number stays.
    for (int number = dice.From(1, 4); number > 0; --number)
      cells[AnyCell()].base = fmt::format("O13.{}:{}", dice.From(1, kColors), number);
  }

  void AddYarn() {
    const int length = dice.From(2, 4);
    const BoardPosition start = AnyCorner(length, 1);
    for (int step = 0; step < length; ++step) {
      // Only the two ends bear a strength: a length of 3 may give "E:YARN.2", "E:YARN",
      // "E:YARN.1".
      cells[start + BoardPosition{step, 0}].base = Fill(dice, step == 0 || step == length - 1 ? "E:YARN.h" : "E:YARN");
    }
  }

  // A stretch of a row whose last cell leads back to its first.
  void AddRail() {
    const int length = dice.From(2, width);
    const BoardPosition start = AnyCorner(length, 1);
    // Each cell names the next one's x: from x 2 with length 3, the cells 2, 3 and 4 lead to 3, 4
    // and 2.
    for (int step = 0; step < length; ++step) {
      cells[start + BoardPosition{step, 0}].tokens.insert(
          fmt::format("RAIL{}{}01", start.x + (step + 1) % length, start.y));
    }
  }

  // Both corners are drawn for the same size, so the group fits the board at either end, and the
  // cells at its target become holes. In -index / columns the minus binds first and the division
  // rounds towards zero: with 3 columns, index 4 is one to the right and one down.
  void AddMovingGroup() {
    const int columns = dice.From(1, 3);
    const int rows = dice.From(1, 3);
    const BoardPosition start = AnyCorner(columns, rows);
    const BoardPosition target = AnyCorner(columns, rows);
    for (int index = 0; index < columns * rows; ++index)
      cells[target + BoardPosition{index % columns, -index / columns}] = {};
    AddItem(record.moving, MapDataMovingSlot(start.x, start.y, target.x, target.y, columns, rows).GetJsonFormat());
  }

  void AddTurningGroup() {
    const int size = dice.From(2, 5);
    const BoardPosition centre = AnyCell();
    // The first argument marks an even size, whose square has no middle cell.
    AddItem(record.rotation,
            MapDataRotationSlot(size % 2 == 0, centre.x, centre.y, size, dice.Percent(50)).GetJsonFormat());
  }

  void AddGingerMan() {
    const auto [columns, rows] = dice.Pick<std::pair<int, int>>({{1, 2}, {2, 1}, {2, 4}, {4, 2}});
    const BoardPosition corner = AnyCorner(columns, rows);
    // The corner alone bears the size, columns first: "RB24" is 2 wide and 4 high.
    cells[corner].tokens.insert(fmt::format("RB{}{}", columns, rows));
    cells[corner].tokens.insert(dice.Pick({"B1", "B2", "O1"}));
  }

  // With a dam of rock candy between them.
  void AddGates() {
    const int entrance = dice.From(0, width - 1);
    // From the top row to row 0: on a board 9 high, columns 3 and 5 give "38:50".
    record.road = fmt::format("{}{}:{}0", entrance, height - 1, dice.From(0, width - 1));
    for (int x = 0; x < width; ++x) cells[{x, height / 2}].tokens.insert("B1");
  }

  void ChooseColors() {
    std::array<int, kColors> weights{};
    // The colours drawn get equal weights and the rest keep zero, so 3 colours give "25,25,25" and
    // then zeros.
    std::fill_n(weights.begin(), dice.From(kFewestColors, kColors), 25);
    record.drop_block_prob = fmt::to_string(fmt::join(weights, ","));
  }

  void WriteCells() {
    record.board_data.clear();
    for (int index = 0; index < kCellCount; ++index) {
      // The text covers the full grid, row 0 first. Looking up a cell outside the board adds a
      // default one, a hole, so this has to come after all steps that walk the map.
      const Cell& cell = cells[{index % kSide, index / kSide}];
      std::string text = cell.base;
      for (const std::string& token : cell.tokens) text += ":" + token;
      // A hole is written bare, without the tokens that other steps may have put on it.
      AddItem(record.board_data, cell.base == "0" ? "0" : text);
    }
  }

  // Members are initialised in this order, and width and height draw from dice, so it must stay
  // above them.
  Dice& dice;
  const GoalTarget mode;
  const int width = dice.From(5, kSide);
  const int height = dice.From(5, kSide);
  PacketGameMapData record;
  std::map<BoardPosition, Cell> cells;
};

}  // namespace

std::string RandomLevel(Dice& dice) {
  const GoalTarget mode = dice.Pick(kModes);
  PacketGameLevelData level{MapData()};
  level.gid = kRandomLevelNumber;
  level.game_mode = static_cast<int>(mode);
  level.move_count = dice.From(1, 20);
  level.map_count = mode == GoalTarget::Trellway ? dice.From(1, 3) : 1;
  if (BringsDown(mode)) {
    level.map_mode = fmt::format("KeepShow:{},Prob:50/30/20", dice.From(0, 3));
    AddItem(level.collect_data, Fill(dice, mode == GoalTarget::BringDown ? "N0D:h" : "N0O:h"));
  }
  // These follow the goal that the mode itself may have added. The "c" at the end is an amount
  // here, drawn from the range of the colours: "Nc" may become "N3:2".
  for (int goals = dice.From(1, 2); goals > 0; --goals)
    AddItem(level.collect_data, Fill(dice, std::string(dice.Pick(kGoals)) + ":c"));

  nlohmann::json tables;
  // Stores the level as it stands, so its fields must be set before this.
  tables["game"].push_back(level);
  for (int number = 1; number <= level.map_count; ++number)
    tables["map"].push_back(RandomBoard(dice, mode, number).Make());
  return tables.dump();
}

}  // namespace trellway
