/*
 * Tests the store of level and board records behind MapData, which is shared by all levels.
 * Records go in through the Receive and Update calls, levels before boards, and MapData(gid) or
 * TryLoadMain then builds a level from them. A faulty record is taken in without complaint and
 * reported only when its level is loaded, so one bad level does not block the rest. The remaining
 * tests remove sub-boards and paste one level over another.
 */
#include <nlohmann/json.hpp>

#include "level/level_test.h"

namespace trellway {
namespace {

using testing::ElementsAre;
using LevelStore = LevelTest;

// The defaults make a playable level as soon as one board is stored for it.
PacketGameLevelData Level(int gid, int boards = 1, int moves = 20) {
  PacketGameLevelData record;
  record.gid = gid;
  record.map_count = boards;
  record.move_count = moves;
  return record;
}

PacketGameMapData Board(int gid, int mid, std::string cells = "R") {
  PacketGameMapData record;
  record.gid = gid;
  record.mid = mid;
  record.board_data = std::move(cells);
  return record;
}

// Receiving replaces what was stored before, so tests can call this repeatedly with the same gid
// and each time see only the new record.
MapData Read(const PacketGameLevelData& record) {
  MapData::ReceiveServerGameData({record});
  MapData::ReceiveServerMapData({Board(record.gid, 1)});
  return MapData(record.gid);
}

// Each test marks its sub-boards by the colour of their first cell.
std::vector<int> Marks(const MapData& level) {
  std::vector<int> marks;
  for (const auto& board : level.listBoardData) marks.push_back(board->chips(0, 0));
  return marks;
}

TEST_F(LevelStore, ALevelRecordIsReadAndWrittenBackExactly) {
  const auto json = nlohmann::json::parse(R"({"ab_test":"a","arrival_time":0,"collect_data":"N0D:2,RB:3","game_mode":1,
      "gid":12,"map_count":1,"map_mode":"ReducingMoveCount:3,KeepShow:2,Prob:50/40/0","move_count":17,"res_level":3,
      "res_star":9,"star_point_1":10,"star_point_2":20,"star_point_3":30})");
  const MapData level = Read(json.get<PacketGameLevelData>());
  EXPECT_EQ(nlohmann::json(PacketGameLevelData(level)), json);
  // Each number traces back to one field: 40 is the middle part of "Prob:50/40/0", and the 3
  // before the last is the count in "RB:3".
  EXPECT_THAT((std::array{level.orgMoveCount, level.reducingMoveCount, level.keepShowBringDownObjectCount,
                          level.dropBringDownProb[1], level.GetRescueGingerManCount(), level.scorePoint[2]}),
              ElementsAre(17, 3, 2, 40, 3, 30));
  EXPECT_TRUE(MapData::IsHardLevel(12));
  EXPECT_EQ(MapData::GetGoalTarget(12), GoalTarget::BringDown);
}

TEST_F(LevelStore, ModeParametersCountOnlyInTheirMode) {
  using enum GoalTarget;
  // Each case has the mode, the text read and the text written. Score drops KeepShow and
  // Direction, which belong to other modes. "Prob:10/x/30/40" reads x as 0 and ignores the fourth
  // number, KeepShow without a number becomes 0, and BringDown falls back to its defaults of 3 and
  // 33/33/34. Missing ThrowProb parts are filled with zeros up to six.
  const std::tuple<GoalTarget, const char*, const char*> cases[] = {
      {Score, "ReducingMoveCount:3,KeepShow:2,Direction:2", "ReducingMoveCount:3,"},
      {Score, "NULL", ""},
      {CollectCracker, "Prob:10/x/30/40,Other:1,KeepShow", "KeepShow:0,Prob:10/0/30"},
      {BringDown, "ThrowProb:1/2", "KeepShow:3,Prob:33/33/34"},
      {RescueVS, "ThrowProb:5/5,Prob:9", "ThrowProb:5/5/0/0/0/0"},
      {Digging, "Direction:3,ReducingMoveCount:2", "ReducingMoveCount:2,Direction:3"},
  };
  for (const auto& [mode, text, written] : cases) {
    PacketGameLevelData record = Level(1);
    record.game_mode = static_cast<int>(mode);
    record.map_mode = text;
    EXPECT_EQ(Read(record).GetParamJsonFormat(), written) << text;
  }
}

TEST_F(LevelStore, GoalsKeepTheirPositions) {
  PacketGameLevelData record = Level(1);
  record.collect_data = "N1:20,,RB:2,J:x,";
  const MapData level = Read(record);
  using Goal = MapDataCollectBlock;
  // The empty piece between two commas stays as an empty goal, so "RB" keeps third place, while
  // the comma at the end adds none. A count that cannot be read is 0, and writing leaves out goals
  // without a count.
  EXPECT_THAT(level.collectBlocks, ElementsAre(Goal("N1", 20), Goal(), Goal("RB", 2), Goal("J", 0)));
  EXPECT_EQ(level.GetCollectJsonFormat(), "N1:20,RB:2");
}

TEST_F(LevelStore, TheFirstLevelRecordAndTheLastBoardRecordWin) {
  // Of two level records with one gid the first counts, hence 11 moves; of two board records with
  // one number the last counts, hence N3. Numbers 0 and 4 lie outside the three boards and are
  // ignored, as is the board of level 9, which has no level record.
  MapData::ReceiveServerGameData({Level(46, 3, 11), Level(46, 3, 22), Level(12000)});
  MapData::ReceiveServerMapData({Board(46, 3, "N1"), Board(46, 1, "N2"), Board(46, 3, "N3"), Board(46, 0, "N4"),
                                 Board(46, 4, "N5"), Board(9, 1, "N6")});
  const MapData level(46);
  EXPECT_EQ(level.moveCount, 11);
  // Board 2 never came, so the list closes up to two boards.
  EXPECT_THAT(Marks(level), ElementsAre(2, 3));
  EXPECT_EQ(level.receivedServerMapCount, 3);
  // Level 46 opens the second episode, and the record for 12000 does not raise the count.
  EXPECT_EQ(MapData::MaxEpisode(), 2);
  EXPECT_EQ(MapData::GetEpsidoeNoByLevel(45), 1);
}

TEST_F(LevelStore, AnUnknownLevelIsTheDefaultOneAndNewOnlyInAnEmptyStore) {
  // With nothing stored at all, the level asked for is treated as new. Once any record exists, an
  // unknown gid gives the default level instead: gid 1, 30 moves and one board.
  MapData first(5);
  EXPECT_TRUE(first.isNewLevel && first.CurrentMapBoardData()->isNewMap);
  MapData::ReceiveServerGameData({Level(2)});
  const MapData unknown(5);
  EXPECT_FALSE(unknown.isNewLevel);
  EXPECT_EQ(std::tuple(unknown.gid, unknown.moveCount, unknown.SubMapCount()), std::tuple(1, 30, 1));
}

TEST_F(LevelStore, BoardsThatComeFirstHaveTheLevelsLoaded) {
  // Boards are placed by the board counts of their levels, so the hook is called to fetch level
  // records when there are none yet.
  MapData::StoreHooks().loadLevelRecords = [] { MapData::ReceiveServerGameData({Level(1)}); };
  MapData::ReceiveServerMapData({Board(1, 1, "N4")});
  EXPECT_THAT(Marks(MapData(1)), ElementsAre(4));
}

TEST_F(LevelStore, AnUnplayableLevelSaysWhyAndLeavesTheOthersAlone) {
  PacketGameLevelData heavy = Level(6);
  heavy.game_mode = static_cast<int>(GoalTarget::BringDown);
  // Pick lists hold one entry per unit of weight, so this weight would ask for two thousand
  // million entries.
  heavy.map_mode = "Prob:2000000000";
  // Level 1 is sound and the others each fail in their own way: 2 has a broken second board, 3 has
  // no boards, 4 and 5 have impossible board counts, and 6 has the huge weight.
  MapData::ReceiveServerGameData({Level(1), Level(2, 2), Level(3), Level(4, -1), Level(5, 2'000'000'000), heavy});
  MapData::ReceiveServerMapData({Board(1, 1), Board(2, 1), Board(2, 2, "N"), Board(4, 1), Board(5, 1), Board(6, 1)});
  EXPECT_FALSE(MapData::main);
  // An empty result means that the level was loaded; otherwise it holds the error message.
  EXPECT_EQ(MapData::TryLoadMain(1), std::nullopt);
  for (int gid = 2; gid <= 6; ++gid) {
    EXPECT_THAT(MapData::TryLoadMain(gid), testing::Optional(testing::StartsWith(fmt::format("Level {}", gid))));
  }
  // The failed loads must leave the level loaded before them in place.
  EXPECT_TRUE(MapData::main && MapData::main->gid == 1);

  // A hook that answers true lets a level without boards open on a new empty one instead of
  // failing.
  MapData::StoreHooks().onBoardsLost = [] { return true; };
  MapData inEditor(3);
  EXPECT_TRUE(inEditor.gid == 3 && inEditor.CurrentMapBoardData()->isNewMap);
}

TEST_F(LevelStore, AFieldOfTheWrongTypeIsRefusedByName) {
  // The messages are compared word for word, and they show the value as JSON, which is why a text
  // keeps its quotes. When several goals are listed, the first one at fault is named. The digit in
  // "N１" is a full-width character and so matches no code.
  const std::pair<const char*, const char*> cases[] = {
      {R"("move_count":"abc")", R"(Level 3, move_count: "abc" is not a whole number)"},
      {R"("move_count":1e12)", "Level 3, move_count: 1000000000000.0 is not a whole number"},
      {R"("move_count":2.5)", "Level 3, move_count: 2.5 is not a whole number"},
      {R"("move_count":-5)", "Level 3, move_count: -5 is not a number of moves"},
      {R"("move_count":0)", "Level 3, move_count: 0 is not a number of moves"},
      {R"("game_mode":[2])", "Level 3, game_mode: [2] is not a whole number"},
      {R"("collect_data":{"N1":3})", R"(Level 3, collect_data: {"N1":3} is not a text)"},
      // Goals that nothing on the board can meet, or that are met at once.
      {R"("collect_data":"N1:99999999999999999999")",
       R"(Level 3, collect_data: "N1:99999999999999999999": 99999999999999999999 is too large)"},
      {R"("collect_data":"N1:5,ZZ:5,YY:0")", R"(Level 3, collect_data: "ZZ" names nothing to collect)"},
      {R"("collect_data":"N１:5")", R"(Level 3, collect_data: "N１" names nothing to collect)"},
      {R"("collect_data":"N1:1,N2:1,N3:1,N4:1,N5:1")", "Level 3, collect_data: more than 4 goals"},
      {R"("game_mode":99)", "Level 3, game_mode: 99 is no goal mode"},
      {R"("game_mode":-2)", "Level 3, game_mode: -2 is no goal mode"},
      {R"("map_count":2000000000)", "Level 3, map_count: 2000000000 is not a number of boards (at most 1000)"},
      {R"("map_count":-1)", "Level 3, map_count: -1 is not a number of boards (at most 1000)"},
  };
  for (const auto& [field, error] : cases) {
    // Doubled braces are literal ones for fmt; the single pair near the end takes the field under
    // test. A key given twice in the text leaves the later value in the parsed object.
    const auto json = nlohmann::json::parse(fmt::format(R"({{"gid":3,"map_count":1,"move_count":20,{}}})", field));
    MapData::ReceiveServerGameData({json.get<PacketGameLevelData>()});
    MapData::ReceiveServerMapData({Board(3, 1)});
    EXPECT_EQ(MapData::TryLoadMain(3), error) << field;
  }
  // Sub-board records whose fields are of the wrong type, the number that places them among them.
  const std::pair<const char*, const char*> boards[] = {
      {R"("board_data":["R"])", R"(Level 3, board 1, board_data: ["R"] is not a text)"},
      {R"("board_data":{"cells":"R"})", R"(Level 3, board 1, board_data: {"cells":"R"} is not a text)"},
      {R"("board_data":true)", "Level 3, board 1, board_data: true is not a text"},
      {R"("board_data":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["R"]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]])",
       "Level 3, board 1, board_data: [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[... is not a text"},
      {R"("board_data":"R","drop":false)", "Level 3, board 1, drop: false is not a text"},
      {R"("board_data":"R","mid":"one")", R"(Level 3, a board, mid: "one" is not a whole number)"},
  };
  for (const auto& [field, error] : boards) {
    MapData::ReceiveServerGameData({Level(3)});
    MapData::ReceiveServerMapData(
        {nlohmann::json::parse(fmt::format(R"({{"gid":3,"mid":1,{}}})", field)).get<PacketGameMapData>()});
    // A deeply nested value is cut off in the message. If mid itself is wrong, the board cannot be
    // numbered and is called "a board".
    EXPECT_EQ(MapData::TryLoadMain(3), error) << field;
  }

  // Servers send numbers as text.
  EXPECT_EQ(Read(nlohmann::json::parse(R"({"gid":3,"map_count":"1","move_count":" 12"})").get<PacketGameLevelData>())
                .moveCount,
            12);
}

TEST_F(LevelStore, AReloadStoresANewLevelAndPlacesItsBoardsByNumber) {
  MapData::UpdateServerGameData(8, {Level(8, 3)});
  MapData::UpdateServerMapData(8, {Board(8, 2, "N2")});
  // An update replaces all boards of the level, so N2 from the call before is gone. Board 9 is
  // beyond the three that the level has, and 3 and 1 are put in order.
  MapData::UpdateServerMapData(8, {Board(8, 9, "N6"), Board(8, 3, "N3"), Board(8, 1, "N1")});
  EXPECT_THAT(Marks(MapData(8)), ElementsAre(1, 3));
}

TEST_F(LevelStore, SubBoardsCanBeRemovedDownToOne) {
  MapData::UpdateServerGameData(1, {Level(1, 3)});
  MapData::UpdateServerMapData(1, {Board(1, 1, "N1"), Board(1, 2, "N2"), Board(1, 3, "N3")});
  MapData level(1);
  // Index 3 is past the end and changes nothing; index 0 then removes the first board.
  level.RemoveSubMap(3);
  level.RemoveSubMap(0);
  EXPECT_THAT(Marks(level), ElementsAre(2, 3));
  level.currentBoardDataIndex = 1;
  // Keeps only the current board, the one marked 3. The removal after it is ignored because a
  // level must have at least one board, and the current index has to lead to that board again.
  level.SetCurrentOneMap();
  level.RemoveSubMap(0);
  EXPECT_THAT(Marks(level), ElementsAre(3));
  EXPECT_EQ(level.CurrentMapBoardData()->chips(0, 0), 3);
}

TEST_F(LevelStore, APasteShowsTheOtherLevelAndNeverChangesTheStore) {
  MapData::ReceiveServerGameData({Level(1, 1, 11), Level(2, 3, 22), Level(3)});
  MapData::ReceiveServerMapData({Board(1, 1, "N1"), Board(2, 1, "N2"), Board(2, 3, "N3")});
  // The pair holds copies of both maps, so later changes to the store cannot slip into the state
  // kept for comparison.
  const auto store = [] { return std::pair(MapData::dicServerGameData(), MapData::dicArrayServerMapData()); };
  const auto before = store();
  const auto changeLevel = [](int gid) { MapData::main = MapData(gid); };
  changeLevel(1);

  // Level 1 takes the moves and boards of level 2 but keeps its own gid and its own received count
  // of 1. For that reason the first pasted board counts as known and the second as new.
  ASSERT_TRUE(MapData::CopyAndPasteGameData(1, 2, changeLevel));
  const MapData& pasted = *MapData::main;
  EXPECT_EQ(std::tuple(pasted.gid, pasted.moveCount, pasted.receivedServerMapCount), std::tuple(1, 22, 1));
  ASSERT_THAT(Marks(pasted), ElementsAre(2, 3));
  EXPECT_TRUE(!pasted.listBoardData[0]->isNewMap && pasted.listBoardData[1]->isNewMap);

  // A source that is not in the store cannot be pasted.
  EXPECT_FALSE(MapData::CopyAndPasteGameData(1, 9, changeLevel));
  MapData::main = MapData(1);
  // Level 9 has no record of its own, so after the paste it is a new level with no received
  // boards, and both boards count as new.
  MapData::main->gid = 9;
  ASSERT_TRUE(MapData::CopyAndPasteGameData(9, 2, changeLevel));
  EXPECT_EQ(std::tuple(MapData::main->gid, MapData::main->isNewLevel, MapData::main->receivedServerMapCount),
            std::tuple(9, true, 0));
  EXPECT_TRUE(MapData::main->listBoardData[0]->isNewMap && MapData::main->listBoardData[1]->isNewMap);
  // An exception from the callback reaches the caller, and the comparison below shows that the
  // store is unchanged even then.
  EXPECT_ANY_THROW(MapData::CopyAndPasteGameData(3, 2, [](int) { throw std::runtime_error("the editor failed"); }));
  EXPECT_TRUE(store() == before);
}

}  // namespace
}  // namespace trellway
