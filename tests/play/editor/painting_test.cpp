/*
 * Works the level editor with clicks, drags and keys, and compares the text that the edited level
 * would be stored as with what the canvas and the widgets show. Tests press a widget to select a
 * tool and then click cells. The selection and the open tab last until another is pressed, so
 * later steps build on earlier ones and cannot be reordered freely.
 */
#include "editor_test.h"
#include "platform/platform.h"

namespace trellway {
namespace {

using testing::ElementsAre;

class Painting : public EditorTest {};

TEST_F(Painting, WhatIsDrawnIsWhatWouldBeSaved) {
  struct Case {
    std::vector<std::string_view> presses;  // "*" clicks the cell, "!" right-clicks it.
    std::string code;
    std::string drawn;
  };
  // In a code, "R" is a plain cell and "0" a cell taken out. Jelly outlives the removal: J, B1,
  // SLOT gives "0:J" with nothing drawn, and a second SLOT brings back "R:J" without the B1. A
  // right-click wipes the hidden jelly too, so the cell then returns as "R". The cases share one
  // editor, which is why some rows start without opening a tab: the row before left it open.
  const Case cases[] = {
      {{"TabDirection", "BDS", "*", "BDE", "*"}, "R:BDE", "BDE"},
      {{"TabDirection", "BDS", "*", "*"}, "R", ""},
      {{"TabSlot", "MK", "*", "TabDirection", "Safe", "*", "DR", "*", "Tutorial", "*", "GateExit", "*", "!"}, "R", ""},
      {{"TabSlot", "SLOT", "*", "!"}, "0", ""},
      {{"TabSlot", "J", "*", "SLOT", "*", "!", "SLOT", "*"}, "R", ""},
      {{"TabSlot", "J", "*", "B1", "*", "SLOT", "*"}, "0:J", ""},
      {{"TabSlot", "J", "*", "B1", "*", "SLOT", "*", "MK", "*", "SLOT", "*"}, "R:J", "J"},
      {{"TabSlot", "B1", "*", "B2", "*"}, "R:B2", "B2"},
      {{"TabObstacle", "O2.1", "*", "TabBlock", "Eraser", "*"}, "R", ""},
      {{"TabBlock", "N1H", "*", "TabObstacle", "O4", "*", "Eraser", "*"}, "R", ""},
      {{"TabObstacle", "O1", "*", "TabBlock", "N2", "*"}, "N2:O1", "N2 O1"},
      {{"TabObstacle", "O2.1", "*", "TabBlock", "N2", "*"}, "N2", "N2"},
      {{"TabObstacle", "O2.1", "*", "O4", "*"}, "R", ""},
      {{"TabObstacle", "O2.1", "*", "O4", "*", "*", "*"}, "O4", "O4"},
      {{"TabObstacle", "O8", "*", "O11", "*", "O13", "*"}, "R", ""},
      {{"TabDirection", "ImgRibbon", "RBN03", "*", "KNOT.2", "*"}, "R:RBN03", "RBN03"},
      {{"RBN02", "*", "KNOT.2", "*"}, "R:RBN02.2", "RBN02 KNOT.2"},
      {{"TabDirection", "ImgYarn", "CBTN.1", "*"}, "R", ""},
      {{"YARN", "*", "CBTN.1", "*", "YARN", "*"}, "R", ""},
      {{"ImgRail", "Rail", "*", "*"}, "R", ""},
      {{"GS", "*", "G", "*"}, "R", ""},
      {{"DL", "ToggleDropLock", "*"}, "R:DLL", "DL"},
  };
  Open({LevelBuilder::RandomBoard().Mode(GoalTarget::BringDown)});
  for (int index = 0; const Case& each : cases) {
    // Cases take one cell after another, nine to a row: index 10 is worked on at (1, 1).
    const BoardPosition cell(index % 9, index / 9);
    SCOPED_TRACE(index++);
    for (const std::string_view press : each.presses) {
      if (press == "*" || press == "!") {
        Game().Click(PointOf(cell), press == "*" ? PointerButton::Left : PointerButton::Right);
      } else {
        Game().Tap(press);
      }
    }
    EXPECT_EQ(Code(cell.x, cell.y), each.code);
    EXPECT_EQ(Drawn(cell.x, cell.y), each.drawn);
  }
  EXPECT_EQ(EditedBoard().GetRoadJsonFormat(), "-1-1:-1-1");
}

TEST_F(Painting, EveryShippedLevelOpensUnchangedWithAPictureForEverything) {
  Settle();
  ASSERT_GT(MapData::LevelCount(), 0);
  for (int gid = 1; gid <= MapData::LevelCount(); ++gid) {
    SCOPED_TRACE(gid);
    ASSERT_EQ(MapData::main->gid, gid);
    const nlohmann::json shown = Records();
    // Called for the check inside Drawn, which fails on a layer without a picture; the returned
    // text is not needed.
    Canvas();
    for (const MapDataCollectBlock& goal : MapData::main->collectBlocks) {
      EXPECT_TRUE(goal.blockType.empty() || Editor().GetBlockSprite(goal.blockType)) << goal.blockType;
    }
    // Loads the level afresh in place of the one on show, so a difference means that opening it in
    // the editor had changed it.
    MapData::main = MapData(gid);
    EXPECT_EQ(shown, Records());
    if (gid == MapData::LEVEL_NORMAL_COUNT_PER_EPISODE) {
      Choose("DropDownEpisode", "2 (46~90)");
    } else {
      Press({"ButtonNextLevel"});
    }
  }
}

TEST_F(Painting, ADragPaintsEachCellOnceAndOnlyWhileHeld) {
  Open();
  Press({"J"});
  // Painting jelly on jelly takes it off, so a cell painted twice by one drag would read "R". The
  // wheel then moves the pointer over (3, 0) with no button held.
  Game().Drag(PointOf({0, 0}), PointOf({2, 0}));
  Game().Wheel(PointOf({3, 0}), 0);
  Game().Drag({900, 20}, PointOf({4, 0}));
  EXPECT_THAT((std::array{Code(0, 0), Code(1, 0), Code(2, 0), Code(3, 0), Code(4, 0)}),
              ElementsAre("R:J", "R:J", "R:J", "R", "R"));
  // The drag ended on this cell. A new click must work on it again, so what a drag has already
  // painted may not be remembered beyond it.
  Paint({}, {{2, 0}});
  EXPECT_EQ(Code(2, 0), "R");
}

TEST_F(Painting, AQuickDragPaintsEveryCellOnItsWay) {
  Open();
  Press({"J"});
  Game().Drag(PointOf({0, 0}), PointOf({8, 0}));
  // Starts one row down because (8, 0) has its jelly already and would lose it. The two drags
  // paint 9 + 8 = 17 cells.
  Game().Drag(PointOf({8, 1}), PointOf({8, 8}));
  std::string painted;
  for (int y = 0; y < MapData::MaxHeight; ++y) {
    for (int x = 0; x < MapData::MaxWidth; ++x) painted += EditedBoard().jellyTile[{x, y}] ? '#' : '.';
    painted += ' ';
  }
  EXPECT_EQ(painted, "######### ........# ........# ........# ........# ........# ........# ........# ........# ");
}

TEST_F(Painting, GingerMenStandOnlyOnCellsAndStayWithinTheBoard) {
  Open();
  Paint({"SLOT"}, {{0, 8}});
  Press({"TabCollect", "ToggleCollect0", "RB"});
  // The second click falls on the cell just taken out and places nothing, hence two figures below
  // and not three.
  Paint({"RB42"}, {{6, 5}, {0, 8}});
  Paint({"RB24"}, {{3, 1}});
  EXPECT_EQ(Code(6, 5) + " " + Code(0, 8) + " " + Code(3, 1), "R:RB42 0 R:RB24");

  const auto shown = [](const Object* object) { return EventSystem::VisibleRect(object).value(); };
  const Rect board{shown(Editor().SlotAt({0, 0}).objParent).min, shown(Editor().SlotAt({8, 8}).objParent).max};
  ASSERT_EQ(Editor().ObjParentRescueGingerMan->ChildCount(), 2);
  // Begins as a point in the middle and grows around both figures. Staying inside the board is not
  // enough: a figure pushed too far inwards would fail the edge check.
  Rect reached{board.Centre(), board.Centre()};
  for (const Object* man : Editor().ObjParentRescueGingerMan->Children()) {
    const Rect figure = shown(man->Find("Figure"));
    EXPECT_TRUE(figure.Intersection(board) == figure) << man->Name();
    reached = {glm::min(reached.min, figure.min), glm::max(reached.max, figure.max)};
  }
  EXPECT_EQ(std::pair(reached.max.x, reached.min.y), std::pair(board.max.x, board.min.y));  // Up to the edges.
}

TEST_F(Painting, NumbersCloseUpWhenOneIsTakenAway) {
  Open({LevelBuilder({"???", "???"})});
  Paint({"TabObstacle", "O13", "O13.2"}, {{2, 0}, {0, 0}, {1, 0}});
  // The three cells were numbered 1, 2, 3 in the order of the clicks. N1 replaces the second, so
  // (1, 0) moves up from 3 to 2.
  Paint({"TabBlock", "N1"}, {{0, 0}});
  EXPECT_EQ(Code(2, 0) + " " + Code(1, 0), "O13.2:1 O13.2:2");

  Paint({"TabDirection", "G"}, {{2, 1}, {0, 1}, {1, 1}, {0, 1}});
  EXPECT_EQ(Drawn(2, 1) + ", " + Drawn(1, 1), "G 1, G 2");
  Press({"Drop5"});
  Game().PressKey(Key::Digit4);
  // N4 went into Drop5 by key. Drop1 gets N0W and RA empties it again, so the record has 0 there.
  Press({"Drop0", "N2B", "Drop1", "N0W", "RA"});
  EXPECT_EQ(EditedBoard().GetGeneratorDropJsonFormat(), "21=N2B:0:0:0:0:N4:0");

  // Two places are kept. (0, 0) and (0, 1) fill them, (1, 1) finds no room, the second click on
  // (0, 0) frees the first place, and (2, 1) takes it.
  Paint({"Tutorial"}, {{0, 0}, {0, 1}, {1, 1}, {0, 0}, {2, 1}});
  EXPECT_EQ(EditedBoard().GetMapParamJsonFormat(), "Tutorial:2,1,0,1");
}

TEST_F(Painting, GroupsAreOfferedOnlyWhereTheyFit) {
  const auto offered = [this](Names names) {
    std::string answers;
    for (const std::string_view name : names) answers += Game().CanTap(name) ? 'y' : 'n';
    return answers;
  };
  Open();
  Press({"Moving"});
  EXPECT_EQ(offered({"Move 5x5", "Move 5x6", "Move 5x7", "Move 0x0"}), "ynnn");
  Press({"Move 5x5", "ToggleLeft"});
  Choose("DropdownMovingCount", "6");
  EXPECT_EQ(offered({"Move 5x5", "Move 6x6", "Move 7x6", "Move 7x8"}), "ynyn");

  Press({"Rotation"});
  EXPECT_EQ(offered({"Move 5x5", "Corner 1x1", "Corner 8x8", "Turn 4x4"}), "nyyn");
  Press({"ToggleClockwise", "Corner 1x1"});
  // A group of size 2 at corner 1x1 covers cells 0 to 1 both ways. Corner 2x2 would share (1, 1)
  // with it, while corner 1x3 starts at row 2.
  EXPECT_EQ(offered({"Corner 2x2", "Corner 1x3"}), "ny");
  Choose("DropdownSize", "5");
  // An odd size turns around a cell, not a corner; corner 1x1 stays on offer because a group is
  // there to be removed. Size 5 around 7x7 would leave the board and around 3x3 would reach (1,
  // 1), but around 4x4 it covers 2 to 6.
  EXPECT_EQ(offered({"Corner 1x1", "Corner 5x5", "Turn 7x7", "Turn 3x3", "Turn 4x4"}), "ynnny");
  EXPECT_EQ(EditedBoard().GetMovingJsonFormat() + " " + EditedBoard().GetRotaitonJsonFormat(), "5575:22 11:2R");

  Press({"Corner 1x1"});
  // Taking a cell out from under the moving group removes the group as well.
  Paint({"SLOT"}, {{5, 5}});
  EXPECT_EQ(EditedBoard().GetMovingJsonFormat() + EditedBoard().GetRotaitonJsonFormat(), "");
}

TEST_F(Painting, FieldsTakeOnlyNumbersAndTotalsShowWhetherTheyAddUp) {
  const auto totalIsRed = [] {
    const auto widgets = VisibleWidgets();
    // The list needs a name of its own, because find returns an iterator into it.
    return std::ranges::find(widgets, "TextTotalProb", &WidgetView::name)->object->Get<Text>()->color == kEditorRed;
  };
  Open({LevelBuilder::RandomBoard().ColorWeights({100, 0, 0, 0, 0, 0}).Moves(70)});
  // The weights already stand at 100 and 0, so neither button may move them.
  Press({"TabDrop", "0R", "1L"});
  Enter("InputProb0", "-");
  EXPECT_EQ(TextOf("InputProb0") + " " + TextOf("TextTotalProb"), "100 100%");
  EXPECT_FALSE(totalIsRed());
  Press({"0L"});
  EXPECT_TRUE(totalIsRed());

  Paint({"TabDirection", "GS"}, {{0, 0}});
  Enter("N1", "80");
  Enter("N0R", "19");
  EXPECT_TRUE(totalIsRed());
  Enter("N0R", "20");
  EXPECT_FALSE(totalIsRed());
  EXPECT_EQ(EditedBoard().GetGeneratorSpecialDropJsonFormat(), "GS|00=N1-80:N0R-20");

  Paint({"TabSlot", "J"}, {{1, 1}, {2, 2}});
  Paint({"SLOT"}, {{3, 3}});
  Press({"TabCollect", "1R"});
  Enter("InputCollectCount1", "5");
  EXPECT_EQ(TextOf("InputCollectCount1"), "0");
  // The goal counts the cells still to be covered: 81 less the one taken out less the two with
  // jelly is 78.
  Press({"ToggleCollect0", "ToggleCollect1", "J", "ButtonAutoSet1"});
  EXPECT_EQ(MapData::main->GetCollectJsonFormat(), "J:78");
  for (const char* refused : {"-5", "-"}) {
    Enter("InputCollectCount1", refused);
    EXPECT_EQ(TextOf("InputCollectCount1") + " " + MapData::main->GetCollectJsonFormat(), "78 J:78") << refused;
  }
  EXPECT_EQ(MapData::main->moveCount, 70);
}

TEST_F(Painting, AShiftClickSearchesInsteadOfSelecting) {
  options.settings.editorSupportHost = "https://support.test";
  Open();
  Press({"TabObstacle", "O8"});
  Game().HoldKey(Key::LeftShift, true);
  Press({"O8.H2.B1"});
  // The search uses the group's key O8, not the pressed O8.H2.B1, and the selection stays as it
  // was.
  EXPECT_EQ(Editor().SelectedSpriteKey, "O8");
  EXPECT_THAT(Platform::Current().device.openedUrls,
              ElementsAre("https://support.test/Publish/Trellway/MapToolSearcher/blockTypeSearch.php"
                          "?searchType=obs&blockType=O8&isMobile=1"));
}

}  // namespace
}  // namespace trellway
