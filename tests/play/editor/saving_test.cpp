/*
 * Saves levels from the editor to the local server, reads them back and plays some of them,
 * including when requests fail, data is damaged or edits would be lost. Records() gives the level
 * as it stands in the editor and StoredRecords() what the server holds, so most checks compare the
 * two around a save. Restarting or reopening the level shows that it can be read back and was not
 * just left in memory.
 */
#include <atomic>
#include <map>

#include "editor_test.h"
#include "platform/platform.h"

namespace trellway {
namespace {

class Saving : public EditorTest {
 protected:
  static LevelBuilder ThreeBoards() {
    // The boards differ in colour, so a cell's code tells which one is open: R reads as N1 and G
    // as N4.
    return LevelBuilder({"R"}).Mode(GoalTarget::Digging, "Direction:1").NextBoard({"G"}).NextBoard({"B"});
  }

  // Breaks the connection on that request from now, counted from 1.
  void CutRequest(int number) {
    // Copies of the filter share one counter, and it is atomic so that it may be used from another
    // thread. Requests without is_mobile do not count. With number 2, the first request leaves 1
    // and passes, the second leaves 0 and is dropped, and later ones go below 0 and pass, so a
    // retry succeeds without resetting the filter.
    Server().SetRequestFilter([left = std::make_shared<std::atomic<int>>(number)](const ServerRequest& request) {
      const bool isCut = request.Has("is_mobile") && --*left == 0;
      return isCut ? std::optional(ServerReply::Dropped()) : std::nullopt;
    });
  }
};

TEST_F(Saving, ALevelWithEveryLayerIsReadBackAndPlayedInTheGame) {
  Open();
  const nlohmann::json levelOne = StoredRecords(1);
  Press({"ButtonNextLevel"});  // It has no record.
  Choose("DropDownGameMode", "BringDown");
  Choose("DropDownMoveCount", "44 MOVE");
  Enter("InputScore2", "98765");
  Paint({"SLOT"}, {{0, 0}});
  Paint({"B2"}, {{1, 1}, {1, 0}});
  Paint({"J"}, {{2, 0}});
  Paint({"MK"}, {{3, 0}});
  Press({"Moving", "Move 7x0", "Rotation", "Corner 7x8"});
  Paint({"TabDirection", "BDS"}, {{4, 8}});
  Paint({"BDE"}, {{4, 0}});
  Paint({"GateEnter"}, {{5, 8}});
  Paint({"GateExit"}, {{5, 0}});
  Paint({"Tutorial"}, {{4, 5}, {5, 5}});
  Paint({"Safe"}, {{6, 0}});
  Paint({"ToggleDropLock", "DL"}, {{8, 0}});
  Paint({"GS"}, {{8, 8}, {8, 8}});
  // Four weights of 25 add up to the 100 that a special generator needs.
  for (const char* code : {"N1", "N2", "N3", "N5"}) Enter(code, "25");
  Press({"G", "Drop0", "N3V"});
  Paint({"ImgRail", "Rail"}, {{6, 4}, {7, 4}, {7, 4}, {6, 4}});
  Paint({"RI2"}, {{7, 4}});
  Paint({"ImgTunnel", "TN1"}, {{0, 4}});
  Paint({"ImgRibbon", "RBN01"}, {{1, 4}});
  Paint({"KNOT.3"}, {{1, 4}});
  Paint({"ImgYarn", "YARN"}, {{7, 1}, {8, 1}});
  Paint({"CBTN.2"}, {{7, 1}});
  Paint({"TabBlock", "N6B"}, {{2, 2}});
  Paint({"N0D"}, {{4, 7}});
  Paint({"E"}, {{3, 3}});
  Paint({"TabObstacle", "O1"}, {{2, 2}});
  Paint({"O2.3"}, {{3, 1}});
  Paint({"WH"}, {{5, 2}});
  Paint({"WV"}, {{5, 2}});
  Press({"O6"});
  // The value has to be entered before the click, which puts it into the cell: O6.4.1 below
  // carries this 4.
  Enter("InputFieldParam0", "4");
  Paint({}, {{0, 1}});
  Paint({"O8", "O8.S2.T1"}, {{0, 2}});
  Paint({"O11", "O11.3.H2"}, {{8, 2}});
  Paint({"O13", "O13.0"}, {{6, 2}, {7, 2}});
  Press({"TabCollect", "ToggleCollect0", "RB"});
  Paint({"RB12"}, {{1, 1}});
  Press({"ButtonAutoSet0", "TabDrop", "4R", "TabMode", "2R"});
  Enter("InputKeepShow", "2");
  EXPECT_EQ(Code(0, 1), "O6:O6.4.1");
  EXPECT_EQ(Code(7, 4), "R:RAIL6402");

  const nlohmann::json painted = Records();
  // Taken before the save, so that the canvas can be compared after the restart as well as the
  // records.
  const auto drawn = Canvas();
  Save();
  EXPECT_EQ(TextOf("TextMessageLog"), "MapData Saved");
  EXPECT_EQ(StoredRecords(2), painted);
  EXPECT_EQ(StoredRecords(1), levelOne);
  EXPECT_EQ(painted["game"]["map_mode"], "KeepShow:2,Prob:33/33/35");

  // A fresh start has to get the level from the server.
  Restart().Settle();
  Press({"ButtonNextLevel"});
  EXPECT_EQ(Records(), painted);
  EXPECT_EQ(Canvas(), drawn);

  options.editor = false;
  Restart().Settle();
  Game().Play(2);
  EXPECT_EQ(MapData::main->orgMoveCount, 44);
  // N6B was painted first and O1 over it; the game must show both, the chip and the block around
  // it.
  EXPECT_EQ(Cell(2, 2).chip + " " + Cell(2, 2).block, "N6B ChocolateJail");
  EXPECT_EQ(Game().Bot(3), 3);
}

TEST_F(Saving, ALevelOfEveryModeIsMadeOnABlankNumberReadBackAndPlayedToAResult) {
  Open();
  std::map<int, nlohmann::json> made;
  for (int gid = 2; const char* mode : kModes) {
    SCOPED_TRACE(mode);
    Choose("DropDownLevel", fmt::format("LEVEL {}", gid));
    Choose("DropDownGameMode", mode);
    Choose("DropDownMoveCount", "3 MOVE");
    Paint({"TabSlot", "B1"}, {{4, 4}});
    Paint({"TabDirection", "GateEnter"}, {{4, 8}});
    Paint({"GateExit"}, {{4, 0}});
    Press({"TabCollect", "ToggleCollect0", "N1"});
    Enter("InputCollectCount0", "5");
    Save();
    ASSERT_EQ(TextOf("TextMessageLog"), "MapData Saved");
    // The number moves on only after the save, so the eleven modes fill levels 2 to 12.
    made[gid++] = Records();
  }

  Restart().Settle();
  for (const auto& [gid, records] : made) {
    Choose("DropDownLevel", fmt::format("LEVEL {}", gid));
    EXPECT_EQ(Records(), records) << gid;
    // The modes are listed in the order of their stored numbers: Score is made as level 2 and
    // stored as 0, CollectCracker as level 12 and stored as 10.
    EXPECT_EQ(records["game"]["game_mode"], gid - 2);
  }

  options.editor = false;
  Restart().Settle();
  for (const auto& [gid, records] : made) {
    SCOPED_TRACE(gid);
    Game().Play(gid);
    EXPECT_GT(Game().Bot(), 0);
    EXPECT_NE(CurrentResult(), PlayResult::None);
    EXPECT_EQ(MapData::main->GetCollectJsonFormat(), "N1:5");
  }
}

// A save that stops anywhere leaves the server with the old level or the new one, never a mix of the two.
TEST_F(Saving, ACutAtAnyStepAlarmsAndASecondSaveSucceeds) {
  constexpr int kRequests = 3;  // The level, and its two reloads.
  Open({ThreeBoards()});
  for (int cut = 1; cut <= kRequests; ++cut) {
    SCOPED_TRACE(cut);
    Press({"ButtonRemoveSubLevel", "ButtonNewSubLevel"});
    // The column follows the cut, so no round clicks a cell that an earlier round gave jelly,
    // which would take it off again.
    Paint({"TabSlot", "J"}, {{cut, 0}});
    const nlohmann::json stored = StoredRecords(1);
    const nlohmann::json edited = Records();
    CutRequest(cut);
    Save();
    ASSERT_TRUE(TakeAlarm("(Network)"));
    // If the level itself was cut off, the old records remain; if one of the reloads was, the new
    // ones are stored already.
    EXPECT_THAT(StoredRecords(1), testing::AnyOf(stored, edited));
    EXPECT_EQ(Records(), edited);
    Save();
    ASSERT_THAT(OpenPopupNames(), testing::IsEmpty());
    EXPECT_EQ(StoredRecords(1), edited);
    ReopenLevel();
    EXPECT_EQ(Records(), edited);
  }
}

TEST_F(Saving, ABoardLeftOverOnTheServerDoesNotDisplaceANewOne) {
  Open({ThreeBoards()});
  nlohmann::json boards = Server().Table("map");
  boards.push_back(boards[0]);
  // The extra row is added behind the editor's back, which still knows three boards and gives its
  // new one the number 4 too. StoredRecords collects all rows of the level, so a leftover beside
  // the new board would show as a fifth.
  boards.back()["mid"] = 4;
  Server().ReplaceTable("map", boards);
  Press({"ButtonNewSubLevel"});
  Save();
  EXPECT_EQ(StoredRecords(1), Records());
}

TEST_F(Saving, ARefusalOrALevelThatCouldNotBeLoadedIsNotReportedAsSaved) {
  // A single colour with weight 1 is one press away from a level without any colour.
  Open({LevelBuilder::RandomBoard().ColorWeights({1, 0, 0, 0, 0, 0})});
  const nlohmann::json stored = StoredRecords(1);
  Press({"TabDrop", "0L"});
  Save();
  EXPECT_TRUE(TakeAlarm("no colour has a weight"));
  Tap("ButtonPlay");
  EXPECT_TRUE(TakeAlarm("no colour has a weight"));

  // With a weight again the level passes the editor's own check, so the refusal now comes from the
  // server.
  Press({"1R"});
  Server().SetRequestFilter([](const ServerRequest&) { return ServerReply{.status = 403, .body = R"({"error":1})"}; });
  Save();
  EXPECT_TRUE(TakeAlarm("Not saved"));
  EXPECT_EQ(TextOf("TextMessageLog"), "");
  EXPECT_EQ(StoredRecords(1), stored);
}

TEST_F(Saving, AFieldTakesTheCaretKeysAPasteAndEscape) {
  Open({LevelBuilder({"R"}).Stars(1000, 3000, 5000)});
  Tap("InputScore1");
  // From 3000, Home and Delete leave 000, and the 9 typed at the front makes 9000.
  for (const Key key : {Key::Home, Key::Delete}) Game().PressKey(key);
  Game().Type("9");
  Game().PressKey(Key::Return);
  EXPECT_EQ(MapData::main->scorePoint[1], 9000);

  Tap("InputScore1");
  Game().Type("77");
  Game().PressKey(Key::Escape);
  EXPECT_EQ(MapData::main->scorePoint[1], 9000);
  EXPECT_EQ(TextOf("InputScore1"), "9000");

  Platform::Current().device.clipboard = "12,500\n";
  Tap("InputScore2");
  // Right puts the caret at the end of 5000 and two steps left put it before the last two zeros.
  // The paste loses its comma and line break, which gives 50, 12500, 00.
  for (const Key key : {Key::Right, Key::Left, Key::Left}) Game().PressKey(key);
  Game().HoldKey(Key::LeftControl, true);
  Game().PressKey(Key::V);
  Game().HoldKey(Key::LeftControl, false);
  Game().PressKey(Key::Return);
  EXPECT_EQ(MapData::main->scorePoint[2], 501250000);
  Tap("InputScore2");
  Game().HoldKey(Key::LeftControl, true);
  Game().PressKey(Key::A);
  Game().HoldKey(Key::LeftControl, false);
  Game().Type("20000");
  Game().PressKey(Key::Return);
  EXPECT_EQ(TextOf("InputScore2"), "20000");
}

// Values that the fields take, but that leave the level unwinnable or that the game would read as other values.
TEST_F(Saving, ValuesThatTheGameWouldNotPlayAsShownAreRefusedWithWhy) {
  Open({LevelBuilder({"R"}).Mode(GoalTarget::BringDown, "KeepShow:2,Prob:50/50/0")});
  const nlohmann::json stored = StoredRecords(1);
  // An edit, and a part of the alarm that must refuse it.
  struct Edit {
    std::function<void()> make;
    const char* why;
  };
  const Edit edits[] = {
      {[&] { Press({"TabMode"}), Enter("InputKeepShow", "0"); }, "keep at least 1 basket on the board, not 0"},
      {[&] { Press({"TabMode"}), Enter("InputKeepShow", "-5"); }, "keep at least 1 basket on the board, not -5"},
      {[&] { Press({"TabDrop"}), Enter("InputProb1", "-5"); }, "the colour weights 25, -5, 25, 25, 0, 0 must be 0"},
      {[&] { Paint({"TabDirection", "GS"}, {{0, 0}}), Enter("N1", "-50"); },
       "the special generator at (0, 0) gives N1 a weight of -50"},
      {[&] { Paint({"TabObstacle", "O6"}, {{0, 0}}), Enter("InputFieldParam0", "0"), Paint({}, {{0, 0}}); },
       "the pastry bag at (0, 0) must shoot every 1 or more turns, not 0"},
      {[&] { Enter("InputScore0", "-1"); }, "the star scores -1, 3000, 5000 must be 0 or more"},
      {[&] { Enter("InputScore1", "6000"); }, "the star scores 1000, 6000, 5000 must be 0 or more and rise"},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.why);
    edit.make();
    Save();
    EXPECT_TRUE(TakeAlarm(edit.why));
    EXPECT_EQ(StoredRecords(1), stored);
    // Leaving the level and agreeing to drop the edits brings back the stored one, so the next
    // case starts without this one's bad value.
    Tap("ButtonNextLevel");
    Tap("ButtonOK");
    Tap("ButtonPrevLevel");
  }
}

TEST_F(Saving, OnlyModesWithSubBoardsKeepThem) {
  Open({ThreeBoards()});
  Press({"ButtonNextSubLevel"});
  Choose("DropDownGameMode", "Trellway");
  EXPECT_EQ(TextOf("DropDownSubLevel"), "1 - 2");
  // This mode has a single board. The one on show is kept, not the first, so N4 from the second
  // board is expected below.
  Choose("DropDownGameMode", "Jelly");
  Save();
  ReopenLevel();
  EXPECT_EQ(StoredRecords(1)["map"].size(), 1);
  EXPECT_EQ(Code(0, 0), "N4");
}

TEST_F(Saving, DamagedLevelsOpenWithAnAlarmAndCanBeSavedAgain) {
  Open({LevelBuilder({"R"}), LevelBuilder({"G"}).Gid(2).Moves(7).Mode(GoalTarget::Digging, "Direction:3"),
        LevelBuilder({"O2"}).Gid(3)});
  // Takes the boards out of the loaded data while the level's own record stays, which is why its 7
  // moves and its direction must survive.
  MapData::dicArrayServerMapData().erase(2);
  Press({"ButtonNextLevel"});
  EXPECT_TRUE(TakeAlarm("Sorry, Map board data is lost"));
  Save();
  EXPECT_EQ(StoredRecords(2), Records());
  EXPECT_EQ(Records()["game"]["move_count"], 7);
  EXPECT_EQ(Records()["game"]["map_mode"], "Direction:3");

  Press({"ButtonNextLevel"});
  EXPECT_TRUE(TakeAlarm("Level 3, board 1"));
  Save();
  EXPECT_EQ(StoredRecords(3), Records());
}

TEST_F(Saving, ANewEpisodeTakesAPastedLevel) {
  Open({ThreeBoards()});
  Paint({"J"}, {{0, 0}});
  // Breaks off while the episode is being made. The second try has to cope with whatever was
  // stored by then and still end at level 90.
  CutRequest(50);
  Tap("ButtonNewEpisode");
  Tap("ButtonOK");
  EXPECT_TRUE(TakeAlarm("(Network)"));
  EXPECT_EQ(Code(0, 0), "N1:J");
  Tap("ButtonNewEpisode");
  Tap("ButtonOK");
  EXPECT_EQ(Server().Table("game").back()["gid"], 90);
  EXPECT_EQ(Code(0, 0), "N1:J");  // Every level was loaded again, but the edits stay until they are dropped.

  // Copies the level as last saved, so the unsaved jelly does not come along.
  Press({"ButtonLevelCopy"});
  Choose("DropDownEpisode", "2 (46~90)");
  Tap("ButtonOK");
  EXPECT_EQ(TextOf("DropDownLevel"), "LEVEL 46 X");
  // A number without a level can be neither saved nor played until something is pasted there.
  EXPECT_FALSE(Game().CanTap("ButtonSave") || Game().CanTap("ButtonPlay"));
  Press({"ButtonLevelPaste"});
  Save();
  EXPECT_EQ(TextOf("DropDownLevel"), "LEVEL 46");
  ReopenLevel();
  EXPECT_EQ(MapData::main->SubMapCount(), 3);
  EXPECT_EQ(StoredRecords(46), Records());
}

TEST_F(Saving, APasteOntoANumberWithNoLevelMakesThatLevel) {
  Open({ThreeBoards()});
  nlohmann::json variant = StoredRecords(1);
  Press({"ButtonLevelCopy", "ButtonNextLevel", "ButtonLevelPaste"});
  ASSERT_THAT(OpenPopupNames(), testing::IsEmpty());
  Paint({"TabSlot", "J"}, {{0, 0}});
  variant["game"]["gid"] = 2;
  for (auto& board : variant["map"]) board["gid"] = 2;
  // The first board's cells are taken from the editor because of the new jelly, so the comparison
  // covers the rest: apart from the number, a paste must change nothing.
  variant["map"][0]["board_data"] = Records()["map"][0]["board_data"];
  EXPECT_EQ(Records(), variant);

  Save();
  EXPECT_EQ(TextOf("TextMessageLog"), "MapData Saved");
  EXPECT_EQ(StoredRecords(2), variant);
  // One row per level: the save added level 2 once and kept level 1.
  EXPECT_EQ(Server().Table("game").size(), 2);
}

TEST_F(Saving, ClosingTheWindowAsksFirstWhenEditsWouldBeLost) {
  Open();
  EXPECT_TRUE(Game().Close());
  Paint({"TabSlot", "J"}, {{0, 0}});
  const nlohmann::json edited = Records();
  EXPECT_FALSE(Game().Close());
  // Closing again while the question is open must not stack a second one on it.
  EXPECT_FALSE(Game().Close());
  ASSERT_EQ(OpenPopupNames(), std::vector<std::string>{"PopupCommonYesNo"});
  EXPECT_TRUE(Shows("Level 1 has edits that are not saved. Drop them?"));
  Tap("ButtonNegative");
  EXPECT_EQ(Records(), edited);

  Tap("ButtonPlay");
  ASSERT_EQ(SceneName(), "Game");
  if (!OpenPopupNames().empty()) Tap("ButtonOK");  // A tutorial.
  // The edits were played but not saved, so the game scene has to ask too; the quit goes through
  // once the answer is OK.
  EXPECT_FALSE(Game().Close());
  EXPECT_FALSE(Game().App().IsQuitRequested());
  Tap("ButtonOK");
  EXPECT_TRUE(Game().App().IsQuitRequested());
}

TEST_F(Saving, TheCloseButtonAnswersAnyQuestionAndASaveLeavesNoQuestionBehind) {
  Open();
  Paint({"TabSlot", "J"}, {{0, 0}});
  Tap("ButtonSave");
  // Closing answers the open question about saving with no and puts its own in its place, so one
  // refusal leaves nothing open.
  EXPECT_FALSE(Game().Close());
  Settle();
  ASSERT_EQ(OpenPopupNames(), std::vector<std::string>{"PopupCommonYesNo"});
  EXPECT_TRUE(Shows("Level 1 has edits that are not saved. Drop them?"));
  Tap("ButtonNegative");
  EXPECT_THAT(OpenPopupNames(), testing::IsEmpty());

  // Closed while the save is on its way: once it is stored, nothing is left to drop.
  Tap("ButtonSave");
  // Tapped without settling, so that the close comes before the save has finished.
  Game().Tap("ButtonOK");
  EXPECT_FALSE(Game().Close());
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"PopupCommonYesNo"});
  // Nobody answers the question: the finished save withdraws it and lets the quit go ahead.
  Settle();
  EXPECT_EQ(StoredRecords(1), Records());
  EXPECT_THAT(OpenPopupNames(), testing::IsEmpty());
  EXPECT_TRUE(Game().App().IsQuitRequested());
}

TEST_F(Saving, APasteAsksBeforeItReplacesEditsAndACopySaysWhatItCopied) {
  Open({LevelBuilder({"R"}), LevelBuilder({"G"}).Gid(2)});
  const nlohmann::json levelOne = StoredRecords(1);
  Paint({"TabSlot", "J"}, {{0, 0}});
  Press({"ButtonLevelCopy"});
  EXPECT_EQ(TextOf("TextMessageLog"), "Level 1 was copied as last saved, without its edits that are not saved");
  Tap("ButtonNextLevel");
  Tap("ButtonOK");
  Paint({"TabSlot", "J"}, {{0, 0}});
  const nlohmann::json edited = Records();

  Tap("ButtonLevelPaste");
  ASSERT_EQ(OpenPopupNames(), std::vector<std::string>{"PopupCommonYesNo"});
  EXPECT_TRUE(Shows("Level 2 has edits that are not saved. Drop them?"));
  Tap("ButtonNegative");
  EXPECT_EQ(Records(), edited);
  Tap("ButtonLevelPaste");
  Tap("ButtonOK");
  // Equal to the records from before the jelly on level 1, so the paste brought the saved state
  // and replaced the edit on level 2.
  EXPECT_EQ(Records()["map"][0]["board_data"], levelOne["map"][0]["board_data"]);
  EXPECT_EQ(Records()["game"]["gid"], 2);
}

TEST_F(Saving, AnotherLevelOpensOverUnsavedEditsOnlyWhenTheyAreDropped) {
  Open({LevelBuilder({"R"}), LevelBuilder({"G"}).Gid(2)});
  const nlohmann::json opened = Records();
  Paint({"TabSlot", "J"}, {{0, 0}});
  const nlohmann::json edited = Records();
  for (const bool byList : {false, true}) {
    SCOPED_TRACE(byList);
    if (byList) {
      Choose("DropDownLevel", "LEVEL 3");
      // Choose ends on a bare Game().Tap, so the question gets its time to open here.
      Settle();
    } else {
      Tap("ButtonNextLevel");
    }
    ASSERT_EQ(OpenPopupNames(), std::vector<std::string>{"PopupCommonYesNo"});
    Tap("ButtonNegative");
    // The list had been set to level 3 and must return to the level that is still open.
    EXPECT_EQ(TextOf("DropDownLevel"), "LEVEL 1");
    EXPECT_EQ(Records(), edited);
  }

  Tap("ButtonNextLevel");
  Tap("ButtonOK");
  EXPECT_EQ(TextOf("DropDownLevel"), "LEVEL 2");
  Press({"ButtonLevelCopy", "ButtonPrevLevel"});
  // Neither opening nor copying a level counts as an edit, so going back asks nothing.
  EXPECT_THAT(OpenPopupNames(), testing::IsEmpty());
  EXPECT_EQ(Records(), opened);

  Press({"ButtonLevelPaste"});
  // A paste does count as an edit, even though no cell was clicked.
  Tap("ButtonNextLevel");
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"PopupCommonYesNo"});
  Tap("ButtonNegative");
  Save();
  Press({"ButtonNextLevel"});
  EXPECT_THAT(OpenPopupNames(), testing::IsEmpty());
  EXPECT_EQ(TextOf("DropDownLevel"), "LEVEL 2");
}

TEST_F(Saving, WithNoServerNothingCanBeSaved) {
  // Must be set before the game is first used. Open is left out because it fills the tables of a
  // server, and there is none.
  options.server = GameOptions::kNoServer;
  EXPECT_TRUE(TakeAlarm("could not be loaded"));
  EXPECT_FALSE(Game().CanTap("ButtonSave"));
  Tap("ButtonNextLevel");  // Nothing was opened, so nothing is dropped.
  EXPECT_THAT(OpenPopupNames(), testing::IsEmpty());
}

}  // namespace
}  // namespace trellway
