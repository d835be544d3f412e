/*
 * Sends command lines to a game running inside the test process and checks the JSON that comes
 * back. One test gives faulty lines, compares the reason in each reply and asks for the state
 * again to show that nothing changed. The other loads a level from a file, plays one swap and
 * reads the board, the preferences and the events back.
 */
#include <nlohmann/json.hpp>

#include "drive/commands.h"
#include "support/game_test.h"

namespace trellway {
namespace {

using nlohmann::json;

class ProtocolTest : public GameTest {
 protected:
  // Parsing throws on text that is not JSON, so every question also checks that the reply is well
  // formed.
  json Ask(const std::string& line) { return json::parse(RunCommand(Game(), line)); }
};

TEST_F(ProtocolTest, AFaultyLineGetsItsReasonAndDoesNothing) {
  const std::string notLevels = dataFolder.Path() / "notes.txt";
  ReplaceFile(notLevels, "{\"game\":");
  const std::string notRecords = dataFolder.Path() / "numbers.json";
  // This one is valid JSON with the right keys, so it gets past the parser and must be refused for
  // its rows.
  ReplaceFile(notRecords, R"({"game":[1,2],"map":[]})");
  const std::pair<std::string, std::string> cases[] = {
      {"dance", "unknown command \"dance\""},
      {"\xff", "unknown command"},
      {"wait", "an argument is missing"},
      {"wait 1 2", "too many arguments"},
      {"wait 1s", "\"1s\" is not a number"},
      {"wait nan", "is not a number"},
      {"wait -1", "between 0 and a year"},
      {"monkey -3", "cannot be negative"},
      {"play 99999999999", "is not a number"},
      {"click 1 2 middle", "only \"right\""},
      {"key Any", "there is no key \"Any\""},
      {"tap Nothing", "no widget named \"Nothing\""},
      {"swap 0 0 2 0", "not neighbours"},
      {"cell 0 0", "no level is being played"},
      {"bot", "no level is being played"},
      {"load /no/such/file", "cannot read /no/such/file"},
      {"load " + notLevels, "not of the form"},
      {"load " + notRecords, R"("game" holds 1, which is not a record)"},
      {"play 99999", "99999"},
      {"shot " + notLevels + "/shot.png", "shot.png"},
  };
  // The lobby matters to the cases: with no level open, "cell" and "bot" have nothing to act on.
  OpenLobby();
  const json before = Ask("state");
  for (const auto& [line, reason] : cases) {
    SCOPED_TRACE(line);
    const json reply = Ask(line);
    EXPECT_EQ(reply["ok"], false);
    EXPECT_THAT(reply.value("error", ""), testing::HasSubstr(reason));
    // Compared with the state from before the first case, so a side effect of any line shows up
    // and is traced to that line.
    EXPECT_EQ(Ask("state"), before);
  }
}

TEST_F(ProtocolTest, ALevelIsLoadedPlayedAndReadBack) {
  const std::string file = dataFolder.Path() / "a level.json";
  // Rows are listed from the top, so the last one is y 0, and cell x, y has the index 9 * y + x.
  // The goal is 9 of N1.
  ReplaceFile(file, LevelBuilder({"R R G R # B B Y B", "GH Y:B2 O2.3 # # # # # #"}).Goal("N1", 9).Json());
  options.prefs = {{"CCC", 7}};
  EXPECT_EQ(Ask("state")["play"], nullptr);
  // The space in the file name must survive, while the swap is written with a leading space, a
  // tab, a double space and a trailing carriage return, which must not matter.
  for (const std::string& line :
       {"load " + file, std::string("play 1"), std::string(" swap\t3 1  2 1\r"), std::string("settle")}) {
    ASSERT_EQ(Ask(line), json({{"ok", true}})) << line;
  }

  const json state = Ask("state");
  EXPECT_EQ(state["scene"], "Game");
  EXPECT_EQ(state["coins"], 7);
  const json& play = state["play"];
  EXPECT_EQ(play["moves"], 19);
  // The swap turns R R G R into R R R G; the three matched chips bring the goal from 9 to 6.
  EXPECT_EQ(play["goals"], json({{"N1", 6}}));
  EXPECT_EQ(play["ready"], true);
  ASSERT_EQ(play["cells"].size(), 81);
  EXPECT_EQ(play["cells"][0], json::parse(R"({"chip":"N4H","block":"","hp":0,"rock":0,"jelly":false,"milk":false})"));
  EXPECT_EQ(play["cells"][1]["rock"], 2);
  EXPECT_EQ(play["cells"][2]["block"], "Crunky_HP3");
  EXPECT_EQ(play["cells"][2]["hp"], 2);
  EXPECT_EQ(play["cells"][3], nullptr);
  // The cell at x 3, y 1 now holds the G that the swap moved there.
  EXPECT_EQ(play["cells"][9 + 3]["chip"], "N4");

  EXPECT_EQ(Ask("pref CCC")["value"], 7);
  EXPECT_EQ(Ask("pref Unheard")["value"], nullptr);
  EXPECT_FALSE(Ask("events")["events"].empty());
  // Asking for the events also empties the list, so a second question finds none.
  EXPECT_TRUE(Ask("events")["events"].empty());
}

}  // namespace
}  // namespace trellway
