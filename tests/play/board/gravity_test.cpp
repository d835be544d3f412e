// How chips fall, slide, are refilled and teleport.
#include "board/cells/slot_teleport.h"
#include "board_test.h"
#include "chips/chip.h"

namespace trellway {
namespace {

using GravityTest = BoardTest;

TEST_F(GravityTest, ChipsSettleAsTheCellsAllow) {
  struct Case {
    const char* rule;
    Rows before;
    Rows after;
  };
  // Rows are drawn from the top down, and what follows a colon belongs to the cell and not to its
  // chip. The result shows chips alone, so a wall or lock drawn before is not repeated after.
  const Case cases[] = {
      {"a column falls", {"R", "G", ".", "."}, {".", ".", "R", "G"}},
      {"a chip slides round a corner", {"R #", "G ."}, {". #", "G R"}},
      {"a fall beats a slide", {"# B", "R .", "G ."}, {"# .", "R .", "G B"}},
      {"a lock stops a slide", {"R:DDL #", "G ."}, {"R #", "G ."}},
      {"a lock lets a chip fall", {"R:DDL", "."}, {".", "R"}},
      {"a wall stops a fall", {"R", ".:WH"}, {"R", "."}},
      {"and a slide round its end", {"R .", "G .:WH"}, {"R .", "G ."}},
      {"an upright wall stops a slide", {"R #", "G:WV ."}, {"R #", "G ."}},
      {"a chip slides off a wall", {"R #", ".:WH ."}, {". #", ". R"}},
      {"a level tunnel is closed above", {"R", ".:TN1"}, {"R", "."}},
      {"an upright one lets chips through", {"R", ".:TN2", "."}, {".", ".", "R"}},
      {"but no slide", {"R #", "G .:TN2"}, {"R #", "G ."}},
      {"rightward", {"R:DR G:DR .:DR .:DR"}, {". . R G"}},
      {"leftward, with a slide", {".:DL #", "G:DL R:DL"}, {"R #", "G ."}},
      {"upward", {".:DU", "R:DU"}, {"R", "."}},
      {"round a bend", {"R:DR .", "# ."}, {". .", "# R"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.rule);
    PlayCorner(LevelBuilder(each.before));
    ExpectCorner(each.after);
  }
}

TEST_F(GravityTest, AChipBetweenTwoHolesTakesEither) {
  std::set<bool> wentLeft;
  // If both ways are equally likely, twelve trials all go the same way about once in 2048 runs.
  for (int trial = 0; trial < 12; ++trial) {
    PlayCorner(LevelBuilder({"#R#", ".G."}));
    EXPECT_NE(Cell(0, 0).chip, Cell(2, 0).chip);
    wentLeft.insert(Cell(0, 0).chip == "N1");
  }
  EXPECT_EQ(wentLeft.size(), 2);
}

TEST_F(GravityTest, AFixedDropListIsUsedOnceInOrder) {
  // The first entry falls to the bottom, so the list reads upwards in the result: R, G, BH and so
  // on up to W. Seven entries leave two of the nine cells, which are filled from the one colour
  // allowed.
  PlayCorner(LevelBuilder(Rows(9, ".")).DropList(0, 8, "R G BH R OB G W").Colors("Y"));
  ExpectCorner({"Y", "Y", "W", "G", "OB", "R", "BH", "G", "R"});
}

TEST_F(GravityTest, OnlyGeneratorsRefillAndATableDropsOnlyItsEntries) {
  // The left column has no generator and stays empty, while the other two fill from their own
  // tables.
  PlayCorner(LevelBuilder({". # . # .", ". # . # ."}).SpecialDrops(2, 1, "N2V-7").SpecialDrops(4, 1, "N0L-1"));
  ExpectCorner({". # OV # C", ". # OV # C"});
}

TEST_F(GravityTest, TheLatestPauseOfACellHolds) {
  PlayCorner(LevelBuilder({"R", "G"}));
  Slot* bottom = SlotAt(0, 0);
  bottom->PauseGravity(1);
  bottom->GetChip()->HideChip(false);
  Wait(0.5);
  bottom->PauseGravity(1);
  // 1.3 after the first pause, which would have ended at 1, but the second one, begun at 0.5,
  // lasts until 1.5.
  Wait(0.8);
  EXPECT_EQ(bottom->GetChip(), nullptr);
  // Without a time the pause lasts until ResumeGravity(), however long the wait.
  bottom->PauseGravity();
  Wait(2);
  EXPECT_EQ(bottom->GetChip(), nullptr);
  bottom->ResumeGravity();
  Settle();
  ExpectCorner({".", "R"});
}

TEST_F(GravityTest, ATeleportSendsChipsInOrderWhileItsExitIsFree) {
  // R goes through first and falls on below the exit. G follows and stays in the exit, as the cell
  // under it is taken, so B has to wait at the entrance.
  PlayCorner(LevelBuilder({"B # #", "G # .", "R # ."}));
  constexpr int kIdOfColumn2Row1 = 15;
  SlotAt(0, 0)->Owner()->Add<SlotTeleport>(kIdOfColumn2Row1);
  Wait(3);
  Settle();
  ExpectCorner({". # #", ". # G", "B # R"});
  // A chip that was sent through must end at its normal size.
  EXPECT_EQ(SlotAt(2, 1)->GetChip()->Owner()->LocalScale(), Chip::baseScale);
}

}  // namespace
}  // namespace trellway
