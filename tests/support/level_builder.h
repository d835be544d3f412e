// Lets a test draw a level as rows of text and get its records.
//
//   LevelBuilder({"R G R",
//                 "G R B",
//                 "# B N3H:J"}).Goal("N1", 3).Moves(5).Json()
//
// Rows run from top to bottom, so the last row is y = 0 and the first cell of a row is x = 0. Whatever the drawing
// leaves of the 9 by 9 board is holes. Cells are separated by blanks, and each is a cell string of the level format
// whose first token may be one of these:
//
//   R O Y G B P   a red, orange, yellow, green, blue or purple chip (N1 to N6)
//   RH RV RB      a row, column or area bomb of that colour, here red
//   W C           a rainbow bomb; a candy chip
//   ?  .  #       a random chip; a cell without a chip; a hole
//
// So "R:J" is red on jelly, "G:O1" green in a jail, "O2.3" a crunchy block and "?:G" a generator, for which "?^" is
// short. Note that "R" is red here, not the format's random chip. A row without blanks that has only the one-letter
// forms, such as "RGB#?", is a cell a letter. Nothing refills unless the drawing or Generators() says so.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "level/board_position.h"
#include "level/format/packet_game_level_data.h"
#include "level/format/packet_game_map_data.h"
#include "level/kinds/goal_target.h"

namespace trellway {

class LevelBuilder {
 public:
  using Rows = std::vector<std::string_view>;

  // Level 1 in Score mode, with 20 moves, stars at 1000, 3000 and 5000, four colours and no goal. A drawing larger
  // than the board throws std::invalid_argument.
  explicit LevelBuilder(const Rows& rows);
  LevelBuilder(std::initializer_list<std::string_view> rows) : LevelBuilder(Rows(rows)) {}

  // A full board of random chips with generators along its top.
  static LevelBuilder RandomBoard();

  // The level.
  LevelBuilder& Gid(int gid);
  LevelBuilder& Moves(int moves);
  LevelBuilder& Stars(int one, int two, int three);
  LevelBuilder& Goal(std::string_view code, int count);                   // A goal code, such as "N1", "J" or "O2".
  LevelBuilder& Mode(GoalTarget mode, std::string_view parameters = "");  // Such as "KeepShow:1,Prob:100/0/0".
  LevelBuilder& Hard();

  // Adds a sub-board. The calls below apply to the sub-board drawn last.
  LevelBuilder& NextBoard(const Rows& rows);

  // Replaces one cell; it is written as in a drawing.
  LevelBuilder& Cell(int x, int y, std::string_view cell);
  // Makes the highest cell of each column a generator.
  LevelBuilder& Generators();
  // The colours that are drawn at random, with equal weights, by their letters: "RGB".
  LevelBuilder& Colors(std::string_view letters);
  LevelBuilder& ColorWeights(const std::array<int, 6>& weights);
  // Makes the cell a generator of up to seven chips, written as a row: "R R GH ?". The rest of its list is random.
  LevelBuilder& DropList(int x, int y, std::string_view chips);
  // Makes the cell a special generator with this table: "N1-50:N0W-50".
  LevelBuilder& SpecialDrops(int x, int y, std::string_view table);
  // A rectangle that moves between two places, each given by its top left cell.
  LevelBuilder& Moving(BoardPosition start, BoardPosition target, int width, int height);
  LevelBuilder& Rotating(BoardPosition center, int size, bool clockwise = true);
  LevelBuilder& Gates(BoardPosition entrance, BoardPosition exit);
  LevelBuilder& Tutorial(BoardPosition first, BoardPosition second);

  PacketGameLevelData LevelRecord() const;
  std::vector<PacketGameMapData> BoardRecords() const;
  // The text {"game":[...],"map":[...]}, as the driver's `load` and the files in assets/levels have it.
  std::string Json() const { return Json({*this}); }
  static std::string Json(const std::vector<LevelBuilder>& levels);
  // Replaces the level store with this level alone.
  void Store() const;

 private:
  struct Board {
    std::vector<std::string> cells;
    PacketGameMapData record;
  };

  std::string& CellAt(int x, int y);

  PacketGameLevelData level;
  std::vector<Board> boards;
};

}  // namespace trellway
