// One level as the game plays it and, on its static side, the store of every level's records.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/format/packet_game_level_data.h"
#include "level/format/packet_game_map_data.h"
#include "level/level_format_error.h"
#include "level/map_board_data.h"
#include "level/map_data_collect_block.h"

namespace trellway {

class MapData;

// The type of MapData::main: `MapData::main->moveCount` reads the level in play, `MapData::main = MapData(gid)`
// replaces it. Until the first assignment of a run it tests false and holds the default level.
class CurrentLevel {
 public:
  void operator=(MapData level) const;
  MapData& operator*() const;
  MapData* operator->() const { return &**this; }
  explicit operator bool() const;
};

class MapData : public LevelLimits {
 public:
  // The record with number `mid` sits in slot mid - 1.
  using SubBoardRecords = std::vector<std::optional<PacketGameMapData>>;

  static constexpr CurrentLevel main{};

  static constexpr std::array<IBlockType, MaxBossThrowBlockCount> bossThrowObsLists = {
      IBlockType::ChocolateJail, IBlockType::Crunky_HP1, IBlockType::Crunky_HP2,
      IBlockType::Crunky_HP3,    IBlockType::Crow,       IBlockType::MagicalCrow};

  MapData();
  // The stored level of that number, or the default level when there is none. Throws LevelFormatError when one of
  // its records is malformed or it has no sub-board.
  explicit MapData(int levelNumber);
  MapData(MapData&&) = default;
  MapData& operator=(MapData&&) = default;

  // Makes that level `main`. For an unplayable one, leaves `main` alone and returns what is wrong with it.
  [[nodiscard]] static std::optional<std::string> TryLoadMain(int gid);

  void Reset();
  void MapToolReset();

  // Sub-boards. They are shared because a board goes on using its own while `main` becomes the next level.
  std::shared_ptr<MapBoardData> CurrentMapBoardData();
  int SubMapCount() const { return static_cast<int>(listBoardData.size()); }
  void SetCurrentOneMap();
  void RemoveSubMap(int index);
  void AddNewSubMap();

  int GetRescueGingerManCount() const;
  std::string GetCollectJsonFormat() const;
  std::string GetParamJsonFormat() const;

  // Digging: every sub-board after the first, stitched into one grid that scrolls in.
  void InitForDiggingMode();
  bool DigCheckLastLine(int x, int y) const;
  BoardPosition GetDiggingDirectionXYDelta() const;
  BoardPosition TransformXYConsiderCurrentLineDataIndex(int x, int y) const;

  // The store, by level number. It lasts for the run.
  static std::map<int, PacketGameLevelData>& dicServerGameData();
  static std::map<int, SubBoardRecords>& dicArrayServerMapData();
  static int& MaxEpisode();
  static int LevelCount();
  static GoalTarget GetGoalTarget(int gid);
  static bool IsHardLevel(int gid);
  static constexpr int GetEpsidoeNoByLevel(int level) { return (level - 1) / LEVEL_NORMAL_COUNT_PER_EPISODE + 1; }
  static void ReceiveServerGameData(const std::vector<PacketGameLevelData>& lists);
  static void ReceiveServerMapData(const std::vector<PacketGameMapData>& lists);
  static void UpdateServerGameData(int gid, const std::vector<PacketGameLevelData>& game);
  static void UpdateServerMapData(int gid, const std::vector<PacketGameMapData>& map);
  // Why one of the level's sub-board records cannot be read, such as "board 2, board_data: [] is not a text"; null
  // when all can.
  static const std::string* BoardRecordFault(int gid);
  // Shows level `fromGid` as level `toGid` without changing the store; `changeLevel` is the editor's way to rebuild
  // `main` from a level number. A `toGid` that is not stored is shown as a new level, which its first save makes.
  // False, with nothing done, when `fromGid` is not stored. Throws LevelFormatError when `fromGid` is unplayable.
  static bool CopyAndPasteGameData(int toGid, int fromGid, const std::function<void(int gid)>& changeLevel);

  // What the store asks of the rest of the game. Both are optional and last for the run.
  struct Hooks {
    // Loads the level records from the table cache, when sub-board records arrive before them.
    std::function<void()> loadLevelRecords;
    // A level turned out to have no sub-board records. The editor, while it is the current scene, tells the
    // designer and returns true, and the level gets one empty sub-board; otherwise it is unplayable.
    std::function<bool()> onBoardsLost;
  };
  static Hooks& StoreHooks();

  // Kinds and their codes in the level format.
  static constexpr bool IsBlockTypeIncludingChip(IBlockType type) {
    return type == IBlockType::ChocolateJail || type == IBlockType::GreenSlimeChild;
  }
  static constexpr int GetBlockLayerNo(IBlockType type) { return IsBlockTypeIncludingChip(type) ? 2 : 1; }
  static constexpr bool IsNumberChocolate(IBlockType type) {
    return IsBetween(type, IBlockType::NumberChocolate, IBlockType::NumberChocolate_6);
  }
  static ChipType GetChipTypeFromString(std::string_view blockName);
  static int GetChipColorFromString(std::string_view chipName);
  static std::string GetChipJsonFormat(ChipType chipType, int chipID);
  static ChipType GetChipTypeFromPower(Powerup powerUp);
  static Powerup ChipTypeToPowerup(ChipType chipType);
  // None for an unknown code; throws LevelFormatError for a known one whose numbers are wrong.
  static IBlockType GetBlockTypeFromString(std::string_view blockName);
  static std::string GetBlockJsonFormat(IBlockType type);

  int gid = 1;
  GoalTarget target = GoalTarget::Score;
  int moveCount = 0;
  int orgMoveCount = 0;  // The move limit as read; play counts `moveCount` down.
  int reducingMoveCount = 0;
  std::array<int, MaxStars> scorePoint{};
  std::array<MapDataCollectBlock, MaxCollect> collectBlocks;
  int bonusOpenConditionLevel = 0;
  int bonusOpenConditionStarCount = 0;
  bool isNewLevel = false;         // The store was empty when this level was built.
  int receivedServerMapCount = 0;  // The number of sub-boards that its record announced.

  std::vector<std::shared_ptr<MapBoardData>> listBoardData;
  int currentBoardDataIndex = 0;

  int keepShowBringDownObjectCount = 3;
  std::array<int, MaxKindOfBringDown> dropBringDownProb{};
  std::vector<int> dropRandomBringDown;  // Each kind as often as its weight says; made for play.
  std::array<int, MaxBossThrowBlockCount> bossThrowObsProbs{};

  int diggingScrollDirection = 1;  // New cells enter from 1 the bottom, 2 the top, 3 the left, 4 the right.
  int currentLineDataIndex = 0;    // The number of lines scrolled in so far.
  int widthDig = 0;
  int heightDig = 0;
  Grid<IBlockType> blocksDig;
  Grid<int> chipsDig;
  Grid<int> tunnelDig;
  Grid<DropDirection> dropDirectionDig;
  Grid<bool> dropLockDig;
  Grid<int> rockCandyTileDig;
  Grid<Powerup> powerUpsDig;
  Grid<int> param1Dig;
  Grid<int> param2Dig;
};

}  // namespace trellway
