// One 9 by 9 sub-board of a level: its layers, generators, rails, groups, gates and tutorial mark.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "level/board_position.h"
#include "level/grid.h"
#include "level/kinds/block_type.h"
#include "level/kinds/chip_type.h"
#include "level/kinds/drop_direction.h"
#include "level/kinds/goal_target.h"
#include "level/kinds/powerup.h"
#include "level/kinds/rescue_ginger_man_size.h"
#include "level/level_limits.h"
#include "level/map_data_generator_drop.h"
#include "level/map_data_slot_group.h"

namespace trellway {

struct PacketGameMapData;

// Where a new moving group goes, as the editor offers it.
enum class MovingDirection { Right, Up, Left, Down };

class MapBoardData {
 public:
  static constexpr int width = LevelLimits::MaxWidth;
  static constexpr int height = LevelLimits::MaxHeight;

  // Values of `chips` besides the colours. Once the first fill has run, 0 is a colour like the others.
  static constexpr int kNoChip = -1;
  static constexpr int kRandomChip = 0;

  MapBoardData() = default;
  // Throws LevelFormatError for a malformed record.
  explicit MapBoardData(const PacketGameMapData& packetData);

  static constexpr bool Contains(int x, int y) { return x >= 0 && x < width && y >= 0 && y < height; }
  bool GetSlot(int x, int y) const { return Contains(x, y) && slots(x, y); }
  int GetChip(int x, int y) const { return Contains(x, y) ? chips(x, y) : 0; }
  bool IsExitPosition(int x, int y) const { return x == gateExitX && y == gateExitY; }

  // Play. InitForGamePlay also prepares MapData::main, and throws LevelFormatError when no colour has a weight.
  void InitForGamePlay();
  // Draws the random cells so that they form no match, and turns the colours 1 to 6 into the ids 0 to 5.
  void FirstChipGeneration();
  int GetRandomChip() const;
  int GetRandomChipExceptOneColor(int exceptColorId) const;
  // Brings one more colour into play for the end bonus, here and in the board's own copy of the special tables.
  void AddChipTypeInRandomList(GeneratorSpecialDropTables& boardTables);
  int GetChipDig(int digGridX, int digGridY) const;

  // Editing.
  void SetChip(int x, int y, ChipType chipType, int chipID);
  void SetBlock(int x, int y, IBlockType blockType) { blocks(x, y) = blockType; }
  void SetRescueBear(int x, int y, int sizeW, int sizeH);
  void RemoveRescueBear(int x, int y) { rescueGinerManSize(x, y) = RescueGingerManSize::Null; }
  void SetRailNextPosition(int x, int y, int nextX, int nextY);
  void RemoveRail(int x, int y);
  void AddGeneratorDropList(BoardPosition pos);
  bool RemoveGeneratorDropList(BoardPosition pos);
  void AddGeneratorSpecialDropList(BoardPosition pos);
  bool RemoveGeneratorSpecialDropList(BoardPosition pos);
  void SetGeneratorDropBlock(BoardPosition pos, int index, std::string_view blockName);
  void SetGeneratorSpecialDropBlock(BoardPosition pos, int index, std::string_view blockName, int prob);
  void AddRotationSlot(bool isGrid, int cx, int cy, int size, bool isClockwork);
  bool RemoveRotationSlot(int cx, int cy);
  void AddMovingSlot(int sx, int sy, MovingDirection movingDirection, int sizeWidth, int sizeHeight, int moveCount);
  bool RemoveMovingSlot(int sx, int sy);

  // The text forms of the record's fields.
  std::string GetSlotInfoJsonFormat(int x, int y, GoalTarget goalTarget) const;
  std::string GetBoardJsonFormat(GoalTarget goalTarget) const;
  std::string GetRoadJsonFormat() const;
  std::string GetDropBlockProbJsonFormat() const;
  std::string GetMovingJsonFormat() const;
  std::string GetRotaitonJsonFormat() const;
  std::string GetGeneratorDropJsonFormat() const;
  std::string GetGeneratorSpecialDropJsonFormat() const;
  std::string GetMapParamJsonFormat() const;

  // What stands on a cell.
  Grid<bool> slots{width, height, true};
  Grid<int> chips{width, height};
  Grid<Powerup> powerUps{width, height};
  Grid<IBlockType> blocks{width, height};
  Grid<int> inOrder{width, height};  // A numbered chocolate's number.
  Grid<int> param1{width, height};   // A pastry bag's turns between makes.
  Grid<int> param2{width, height};   // A pastry bag's chocolates per make.

  // What lies under or over it.
  Grid<bool> jellyTile{width, height};
  Grid<bool> milkTile{width, height};
  Grid<int> rockCandyTile{width, height};
  Grid<RescueGingerManSize> rescueGinerManSize{width, height};
  Grid<int> rescueGingerManSubPosX{width, height};
  Grid<int> rescueGingerManSubPosY{width, height};
  Grid<int> ribbon{width, height};
  Grid<int> knot{width, height};
  Grid<bool> yarn{width, height};
  Grid<int> clothButton{width, height};
  Grid<bool> safeObsSlot{width, height};

  // How chips move. The H walls are on a cell's top side, the V walls on its right side.
  Grid<DropDirection> dropDirection{width, height};
  Grid<bool> dropLock{width, height};
  Grid<bool> wallsH{width, height};
  Grid<bool> wallsV{width, height};
  Grid<bool> dropWallsH{width, height};
  Grid<bool> dropWallsV{width, height};
  Grid<int> teleport{width, height};
  Grid<int> tunnel{width, height};
  Grid<bool> rail{width, height};
  Grid<int> railImage{width, height};
  std::map<BoardPosition, BoardPosition> dicRailNextPosition;
  std::vector<MapDataMovingSlot> listMovingSlot;
  std::vector<MapDataRotationSlot> listRotationSlot;

  // Where chips come from and where they leave.
  GeneratorDropLists dicGeneratorDropBlock;
  GeneratorSpecialDropTables dicGeneratorSpecialDropBlock;
  Grid<bool> bringDownGenerator{width, height};
  Grid<bool> bringDownGoal{width, height};
  std::array<int, LevelLimits::MaxBlockColor> dropBlockProb = {25, 25, 25, 25, 0, 0};
  std::vector<int> dropRandomChipColor;  // Each colour id as often as its weight says; made for play.
  int chipCount = 0;                     // The number of colours in play.

  // Marked cells; -1 for none.
  int gateEnterX = -1;
  int gateEnterY = -1;
  int gateExitX = -1;
  int gateExitY = -1;
  int tutorial1X = -1;
  int tutorial1Y = -1;
  int tutorial2X = -1;
  int tutorial2Y = -1;

  bool isNewMap = false;  // No record of it is stored yet.

 private:
  void NewRandomChipFirstGeneration(int x, int y, bool unmatching);
};

}  // namespace trellway
