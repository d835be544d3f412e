/*
 * Parses one cell's string and stores what it says in the per-cell layers of a board. ReadCell
 * makes a CellReader for a single call. Read splits the text at its colons, gives the first token
 * to ReadBase and passes the others, in order, to ReadToken, which picks a reader by prefix. The
 * readers write straight into the board, so a LevelFormatError thrown midway leaves the earlier
 * tokens applied.
 */
#include "level/format/cell_reader.h"

#include "level/format/codes.h"
#include "level/format/field_text.h"
#include "level/map_data.h"
#include "shell/util/text.h"

namespace trellway {
namespace {

// Tokens pack their numbers by position, so each reader below shows the longest form of its token.
class CellReader {
 public:
  CellReader(MapBoardData& board, BoardPosition cell) : board(board), cell(cell) {}

  void Read(std::string_view text) {
    const auto tokens = Split(text, ':');
    // A cell that starts with "0" has no slot, and whatever follows is ignored.
    if (tokens[0] == "0") {
      board.slots[cell] = false;
      return;
    }
    ReadBase(tokens[0]);
    // Has to follow ReadBase, since the test looks at the block that ReadBase has just stored. The
    // loop below meets the order again, but bare digits match no test in ReadToken.
    if (MapData::IsNumberChocolate(board.blocks[cell])) ReadOrder(tokens);
    for (std::size_t index = 1; index < tokens.size(); ++index) ReadToken(tokens[index]);
  }

 private:
  void ReadBase(std::string_view token) {
    if (token.empty()) Malformed("the first token is empty");
    if (token[0] == 'E') board.chips[cell] = MapBoardData::kNoChip;
    // "N-1" leaves the chip layer untouched, unlike "E", which stores kNoChip.
    if (token[0] == 'N' && token != "N-1") ReadChip(token);
    if (token[0] == 'O') board.blocks[cell] = MapData::GetBlockTypeFromString(token);
  }

  // The order of the tests matters: "RBN" and "RAIL" must come before the bare 'R', or
  // ReadGingerMan would take their tokens. A token that matches nothing is skipped without an
  // error.
  void ReadToken(std::string_view token) {
    if (token.starts_with("RBN")) return ReadRibbon(token);
    if (token.starts_with("YARN")) return ReadYarn(token);
    if (token.starts_with("RAIL")) return ReadRail(token);
    if (token.starts_with('D')) return ReadDropDirection(token);
    if (token.starts_with('O')) return ReadBlock(token);
    if (token.starts_with('R')) return ReadGingerMan(token);
    // Whole tokens are compared here, so "GS" does not also register the plain drop list.
    if (token == "G") board.AddGeneratorDropList(cell);
    if (token == "GS") board.AddGeneratorSpecialDropList(cell);
    if (token.starts_with("TN")) board.tunnel[cell] = DigitAt(token, 2);
    if (token.starts_with("SAFE")) board.safeObsSlot[cell] = true;
    if (token.starts_with('J')) board.jellyTile[cell] = true;
    if (token == "MK") board.milkTile[cell] = true;
    if (token == "WH") board.wallsH[cell] = true;
    if (token == "WV") board.wallsV[cell] = true;
    if (token == "B1" || token == "B2") board.rockCandyTile[cell] = DigitAt(token, 1);
    if (token == "BDS") board.bringDownGenerator[cell] = true;
    if (token == "BDE") board.bringDownGoal[cell] = true;
  }

  // O13.4:2
  void ReadOrder(const std::vector<std::string_view>& tokens) {
    // A missing order becomes 0 and so fails the range check: "O13.4" alone is malformed.
    const int order = tokens.size() > 1 ? ParseIntOrZero(tokens[1]) : 0;
    if (order < 1 || order > MapData::MaxChocolateOrder) {
      Malformed("the numbered chocolate \"{}\" needs an order from 1 to {}", tokens[0], MapData::MaxChocolateOrder);
    }
    board.inOrder[cell] = order;
  }

  // N3H
  void ReadChip(std::string_view token) {
    // ParseInt rather than DigitAt, so that a letter in this place is refused instead of being
    // read as colour 0.
    const auto color = ParseInt(token.substr(1, 1));
    if (!color) Malformed("the chip \"{}\" lacks its colour", token);
    if (*color > MapData::MaxBlockColor) Malformed("the chip \"{}\" has no colour {}", token, *color);
    board.chips[cell] = *color;
    // N3H stores colour 3 and the power-up ColorHBomb; N3 leaves the power-up layer alone.
    if (token.size() > 2) board.powerUps[cell] = PowerupOfSuffix(token[2]);
  }

  // RBN12.3
  void ReadRibbon(std::string_view token) {
    ReadTwoDigits(token, 3, board.ribbon[cell]);
    // The digits stand at 3 and 4 and the dot at 5, so a knot exists just when the token has seven
    // characters.
    if (token.size() == 7) board.knot[cell] = DigitAt(token, 6);
  }

  // YARN.3
  void ReadYarn(std::string_view token) {
    board.yarn[cell] = true;
    if (token.size() != 6) return;
    const int level = DigitAt(token, 5);
    if (level > MapData::MaxClothButtonLevel) Malformed("\"{}\" has no cloth button of level {}", token, level);
    board.clothButton[cell] = level;
  }

  // RAIL3407
  void ReadRail(std::string_view token) {
    // RAIL3407 leads to column 3, row 4, with image 7. OnBoard throws before an outside cell can
    // be stored as the next position.
    const BoardPosition next = OnBoard(CellAt(token, 4));
    board.SetRailNextPosition(cell.x, cell.y, next.x, next.y);
    if (token.size() == 8) ReadTwoDigits(token, 6, board.railImage[cell]);
  }

  // DRL
  void ReadDropDirection(std::string_view token) {
    if (token.size() < 2) Malformed("\"{}\" lacks its direction", token);
    const auto direction = kDropDirectionLetters.find(token[1]);
    // The letter's index in "DRLU" is the enumerator's value: "DRL" finds R at 1, and its last L
    // sets the lock.
    if (direction != std::string_view::npos) board.dropDirection[cell] = static_cast<DropDirection>(direction);
    if (token.substr(2) == "L") board.dropLock[cell] = true;
  }

  // O6.2.1
  void ReadBlock(std::string_view token) {
    board.blocks[cell] = MapData::GetBlockTypeFromString(token);
    // The whole token, parameters included, went to the block lookup, which goes by "O6" alone.
    // O6.2.1 then stores 2 and 1.
    if (board.blocks[cell] != IBlockType::PastryBag) return;
    const auto parts = Split(token, '.');
    if (parts.size() < 3) Malformed("the pastry bag \"{}\" lacks its two parameters", token);
    board.param1[cell] = ParseIntOrZero(parts[1]);
    board.param2[cell] = ParseIntOrZero(parts[2]);
  }

  // RB24
  void ReadGingerMan(std::string_view token) {
    if (token.size() != 4) return;
    const int width = DigitAt(token, 2);
    const int height = DigitAt(token, 3);
    // RB24 is 2 wide and 4 high; a zero in either place sets no bear.
    if (width != 0 && height != 0) board.SetRescueBear(cell.x, cell.y, width, height);
  }

  // "-1" leaves the layer as it is.
  static void ReadTwoDigits(std::string_view token, std::size_t index, int& layer) {
    if (token.size() < index + 2) Malformed("\"{}\" is too short", token);
    const int number = ParseIntOrZero(token.substr(index, 2));
    if (number != -1) layer = number;
  }

  // Not owned; the board has to outlive the reader.
  MapBoardData& board;
  BoardPosition cell;
};

}  // namespace

void ReadCell(MapBoardData& board, BoardPosition cell, std::string_view text) { CellReader(board, cell).Read(text); }

}  // namespace trellway
