/*
 * Builds level and board records from drawn rows. Each drawn cell is expanded to the level format
 * and kept as a string in the last sub-board, where later calls replace it or add tokens to it,
 * while lists such as goals and drops grow as text in the records. The cells are joined into board
 * data only when BoardRecords() is called, and Json() and Store() both take their boards from
 * there. The constructor draws the first sub-board, so there is a last one for the other calls to
 * work on.
 */
#include "support/level_builder.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "level/map_data.h"
#include "shell/util/text.h"

namespace trellway {
namespace {

constexpr int kDefaultMoves = 20;
constexpr int kColorWeight = 25;
constexpr std::string_view kColorLetters = "ROYGBP";
constexpr std::string_view kOneLetterCells = "ROYGBPWC?.#";
constexpr std::string_view kHole = "0";

// Aliases are looked up first, then colours: "BH" has index 4 in the letters and becomes "N5H". A
// colour letter counts only when it stands alone or before H, V or B, which is why "O2" passes
// through unchanged although O is also orange.
std::string ExpandBase(std::string_view base) {
  static const std::map<std::string_view, std::string_view> kAliases = {
      {"?", "R"}, {".", "E"}, {"#", kHole}, {"W", "N0W"}, {"C", "N0L"}};
  if (kAliases.contains(base)) return std::string(kAliases.at(base));
  const auto color = base.empty() ? std::string_view::npos : kColorLetters.find(base[0]);
  if (color == std::string_view::npos) return std::string(base);
  const std::string_view bomb = base.substr(1);
  const bool isChip = bomb.empty() || bomb == "H" || bomb == "V" || bomb == "B";
  return isChip ? fmt::format("N{}{}", color + 1, bomb) : std::string(base);
}

// Only the part before the first colon is expanded, and the rest is kept with its colon: "R:J^"
// first loses its "^", becomes "N1:J" and ends as "N1:J:G".
std::string ExpandCell(std::string_view cell) {
  if (cell.ends_with('^')) return ExpandCell(cell.substr(0, cell.size() - 1)) + ":G";
  const std::string_view base = cell.substr(0, cell.find(':'));
  return ExpandBase(base).append(cell.substr(base.size()));
}

std::vector<std::string> ExpandRow(std::string_view row) {
  std::vector<std::string> cells;
  // A blank is not among the one-letter cells, so a row with blanks is split instead. "RB" alone
  // is therefore a red and a blue chip, while in "RB G" it is a red area bomb. An empty row gives
  // no cells.
  if (row.find_first_not_of(kOneLetterCells) == std::string_view::npos) {
    for (const char& letter : row) cells.push_back(ExpandCell({&letter, 1}));
    return cells;
  }
  for (std::string_view cell : Split(row, ' ')) {
    // Repeated blanks leave empty pieces, which are skipped so that drawings can be aligned.
    if (!cell.empty()) cells.push_back(ExpandCell(cell));
  }
  return cells;
}

void AddItem(std::string& list, std::string_view item) { list.append(list.empty() ? "" : ",").append(item); }

// Adds the token unless the cell has it already, so marking a generator twice is harmless. The
// first token is the cell's content and is left out of the comparison.
void AddToken(std::string& cell, std::string_view token) {
  const auto tokens = Split(cell, ':');
  if (std::find(tokens.begin() + 1, tokens.end(), token) == tokens.end()) cell.append(":").append(token);
}

}  // namespace

LevelBuilder::LevelBuilder(const Rows& rows) : level(MapData()) { Moves(kDefaultMoves).NextBoard(rows); }

LevelBuilder LevelBuilder::RandomBoard() {
  const std::string row(MapData::MaxWidth, '?');
  // The views all point at the local string, which is enough because the expanded cells are
  // strings of their own.
  return LevelBuilder(Rows(MapData::MaxHeight, row)).Generators();
}

LevelBuilder& LevelBuilder::Gid(int gid) {
  level.gid = gid;
  return *this;
}

LevelBuilder& LevelBuilder::Moves(int moves) {
  level.move_count = moves;
  return *this;
}

LevelBuilder& LevelBuilder::Stars(int one, int two, int three) {
  level.star_point_1 = one;
  level.star_point_2 = two;
  level.star_point_3 = three;
  return *this;
}

LevelBuilder& LevelBuilder::Goal(std::string_view code, int count) {
  // Goals add up over calls: "N1" with 3 and then "J" with 5 give "N1:3,J:5".
  AddItem(level.collect_data, fmt::format("{}:{}", code, count));
  return *this;
}

LevelBuilder& LevelBuilder::Mode(GoalTarget mode, std::string_view parameters) {
  level.game_mode = static_cast<int>(mode);
  level.map_mode = parameters;
  return *this;
}

LevelBuilder& LevelBuilder::Hard() {
  level.res_level = 1;
  return *this;
}

LevelBuilder& LevelBuilder::NextBoard(const Rows& rows) {
  // The sub-board starts as holes only, so whatever the rows do not reach stays a hole. Its number
  // is taken before it is added, so the first one is 1.
  boards.push_back({std::vector(MapData::MaxWidth * MapData::MaxHeight, std::string(kHole)),
                    PacketGameMapData(0, static_cast<int>(boards.size()) + 1, GoalTarget::Score, MapBoardData())});
  level.map_count = static_cast<int>(boards.size());
  // Three rows get y = 2, 1 and 0 in turn, which puts the last row at the bottom. Short drawings
  // thus sit in the lower left corner.
  int y = static_cast<int>(rows.size());
  for (std::string_view row : rows) {
    --y;
    int x = 0;
    for (std::string& cell : ExpandRow(row)) CellAt(x++, y) = std::move(cell);
  }
  return *this;
}

LevelBuilder& LevelBuilder::Cell(int x, int y, std::string_view cell) {
  // The whole cell is replaced, including a generator token added earlier, so call Generators() or
  // DropList() after this and not before.
  CellAt(x, y) = ExpandCell(cell);
  return *this;
}

LevelBuilder& LevelBuilder::Generators() {
  for (int x = 0; x < MapData::MaxWidth; ++x) {
    int y = MapData::MaxHeight - 1;
    while (y >= 0 && CellAt(x, y) == kHole) --y;
    // A column of nothing but holes ends at y = -1 and gets no generator.
    if (y >= 0) AddToken(CellAt(x, y), "G");
  }
  return *this;
}

LevelBuilder& LevelBuilder::Colors(std::string_view letters) {
  std::array<int, MapData::MaxBlockColor> weights{};
  // "RGB" gives the weights 25,0,0,25,25,0. Naming a letter twice changes nothing, and a letter
  // that is no colour makes at() throw std::out_of_range.
  for (char letter : letters) weights.at(kColorLetters.find(letter)) = kColorWeight;
  return ColorWeights(weights);
}

LevelBuilder& LevelBuilder::ColorWeights(const std::array<int, 6>& weights) {
  boards.back().record.drop_block_prob = fmt::to_string(fmt::join(weights, ","));
  return *this;
}

LevelBuilder& LevelBuilder::DropList(int x, int y, std::string_view chips) {
  std::vector<std::string> entries = ExpandRow(chips);
  // In a drop list the random chip is written "0", not "R". Red is already "N1" by now, so only
  // "?" is changed: "R GH ?" at (3, 8) gives "38=N1:N4H:0".
  std::ranges::replace(entries, "R", "0");
  AddToken(CellAt(x, y), "G");
  AddItem(boards.back().record.drop, fmt::format("{}{}={}", x, y, fmt::join(entries, ":")));
  return *this;
}

LevelBuilder& LevelBuilder::SpecialDrops(int x, int y, std::string_view table) {
  AddToken(CellAt(x, y), "GS");
  // Shares the comma-separated list with DropList(); the "GS|" prefix tells the two kinds of entry
  // apart.
  AddItem(boards.back().record.drop, fmt::format("GS|{}{}={}", x, y, table));
  return *this;
}

LevelBuilder& LevelBuilder::Moving(BoardPosition start, BoardPosition target, int width, int height) {
  const MapDataMovingSlot group(start.x, start.y, target.x, target.y, width, height);
  AddItem(boards.back().record.moving, group.GetJsonFormat());
  return *this;
}

LevelBuilder& LevelBuilder::Rotating(BoardPosition center, int size, bool clockwise) {
  // The first argument says whether the size is even: true for 2, false for 3.
  const MapDataRotationSlot group(size % 2 == 0, center.x, center.y, size, clockwise);
  AddItem(boards.back().record.rotation, group.GetJsonFormat());
  return *this;
}

LevelBuilder& LevelBuilder::Gates(BoardPosition entrance, BoardPosition exit) {
  // This is assigned, not appended, so a second call replaces the first. An entrance at (0, 8) and
  // an exit at (4, 0) give "08:40".
  boards.back().record.road = fmt::format("{}{}:{}{}", entrance.x, entrance.y, exit.x, exit.y);
  return *this;
}

LevelBuilder& LevelBuilder::Tutorial(BoardPosition first, BoardPosition second) {
  boards.back().record.map_param = fmt::format("Tutorial:{},{},{},{}", first.x, first.y, second.x, second.y);
  return *this;
}

PacketGameLevelData LevelBuilder::LevelRecord() const { return level; }

std::vector<PacketGameMapData> LevelBuilder::BoardRecords() const {
  std::vector<PacketGameMapData> records;
  for (const Board& board : boards) {
    PacketGameMapData& record = records.emplace_back(board.record);
    // The gid is copied in here and not in NextBoard(), so Gid() may be called after the boards
    // are drawn. The cells are joined from y = 0 upwards, each row from left to right.
    record.gid = level.gid;
    record.board_data = fmt::to_string(fmt::join(board.cells, ","));
  }
  return records;
}

std::string LevelBuilder::Json(const std::vector<LevelBuilder>& levels) {
  nlohmann::json tables;
  // The boards of all the levels share one "map" array and are tied to their level by gid. With no
  // levels the tables stay null, and the text is "null".
  for (const LevelBuilder& builder : levels) {
    tables["game"].push_back(builder.LevelRecord());
    for (const PacketGameMapData& record : builder.BoardRecords()) tables["map"].push_back(record);
  }
  return tables.dump();
}

void LevelBuilder::Store() const {
  MapData::ReceiveServerGameData({LevelRecord()});
  MapData::ReceiveServerMapData(BoardRecords());
}

std::string& LevelBuilder::CellAt(int x, int y) {
  // Checked before the index is formed, since an x past the row's end would otherwise land in the
  // next row. On a board 9 wide, (2, 1) is index 11.
  if (!MapBoardData::Contains(x, y)) throw std::invalid_argument(fmt::format("({}, {}) is off the board", x, y));
  return boards.back().cells[y * MapData::MaxWidth + x];
}

}  // namespace trellway
