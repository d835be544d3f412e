/*
 * Loads level tables with one bad field at a time and checks that playing the level is refused
 * with an error naming the level, the field and the bad value. The tables start as one sound
 * level, copied afresh for each case, and that level is played at the end.
 */
#include <nlohmann/json.hpp>

#include "drive/game_view.h"
#include "support/game_test.h"

namespace trellway {
namespace {

using testing::HasSubstr;
using LevelRecordsTest = GameTest;

// A winnable level, changed in one field of its records; each change names nothing that can be played.
TEST_F(LevelRecordsTest, ARecordThatNamesNothingPlayableIsRefusedWithItsLevelFieldAndCell) {
  const nlohmann::json tables = nlohmann::json::parse(LevelBuilder({"R R G R", "B G B B"}).Goal("N1", 9).Json());
  struct Case {
    const char* table;
    const char* field;
    nlohmann::json value;
    const char* error;
  };
  const Case cases[] = {
      {"map", "board_data", nlohmann::json::array({"R"}), "Level 1, board 1, board_data: [\"R\"] is not a text"},
      {"map", "board_data", true, "Level 1, board 1, board_data: true is not a text"},
      {"map", "mid", "one", "Level 1, a board, mid: \"one\" is not a whole number"},
      {"map", "drop", "00=N7", "Level 1, board 1, drop: \"N7\" names no candy to drop"},
      {"game", "collect_data", "ZZ:5", "Level 1, collect_data: \"ZZ\" names nothing to collect"},
      {"game", "collect_data", "N1:99999999999999999999",
       "Level 1, collect_data: \"N1:99999999999999999999\": 99999999999999999999 is too large"},
      {"game", "game_mode", 99, "Level 1, game_mode: 99 is no goal mode"},
      {"game", "map_count", 99999, "Level 1, map_count: 99999 is not a number of boards"},
  };
  for (const Case& change : cases) {
    nlohmann::json changed = tables;
    changed[change.table][0][change.field] = change.value;
    // The drop text speaks of cell 00, so this case also swaps the board for the single cell R:G.
    if (std::string_view(change.field) == "drop") changed["map"][0]["board_data"] = "R:G";
    Game().LoadLevels(changed.dump());
    // The records are read as the level is played, so the error is expected from Play and not from
    // LoadLevels.
    EXPECT_THAT([&] { Game().Play(1); }, testing::ThrowsMessage<DriverError>(HasSubstr(change.error)))
        << change.field << " " << change.value;
  }
  // After all the refusals the unchanged tables must still play, which shows that the errors came
  // from the changes.
  Game().LoadLevels(tables.dump());
  Game().Play(1);
  EXPECT_EQ(SceneName(), "Game");
}

}  // namespace
}  // namespace trellway
