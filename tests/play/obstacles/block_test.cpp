/*
 * Plays small drawn boards to check how blocks lose levels, leave the board, count for goals and
 * act when hit. Rows are drawn from the top, so y = 0 is the last string of a full drawing. A test
 * begins a level, makes swaps or hammer hits, and reads cells, goals or the result once the board
 * is still. Where the moment itself matters, Game().Swap or StartBooster is used, since these
 * return while the board still moves, and WaitUntil watches for the change.
 */
#include "chips/pools/pool_manager.h"
#include "chips/pools/spawn_string_effect.h"
#include "engine/draw/graphic.h"
#include "engine/time.h"
#include "obstacles/actors/candy_factory.h"
#include "play/obstacles/obstacle_test.h"

namespace trellway {
namespace {

using BlockTest = ObstacleTest;
using Goal = CollectBlockType;

TEST_F(BlockTest, AMatchBesideABlockTakesWhatItsKindAllows) {
  struct Case {
    std::string_view block;
    int before;
    int after;  // -1 when the block is gone.
  };
  // The red match touches the block from the left and from below, in one event.
  for (const Case& each : {Case{"O2.3", 3, 2},
                           {"O2.1", 1, -1},
                           {"O8.H3", 3, 2},
                           {"O8.H1", 1, -1},
                           {"O11.1.H2", 2, 1},
                           {"O11.1.H1", 1, -1},
                           {"O11.5.H2", 2, 2},
                           {"O3.1", 3, 2},
                           {"O10", 0, 0},
                           {"O12", 0, 0},
                           {"O5", 0, 0},
                           {"O13.1:2", 0, 0},
                           {"Y:O1", 1, 1}}) {
    SCOPED_TRACE(each.block);
    Begin(LevelBuilder({"# R # #", "# R . #", "R G R R"}).Cell(2, 1, each.block));
    EXPECT_EQ(Cell(2, 1).hp, each.before);
    // The swap turns the bottom row into G R R R, so reds stand at x = 1 to 3 and up column 1. The
    // block at (2, 1) has a red on its left and another beneath, yet loses one level at most.
    Swap({0, 0}, {1, 0});
    // A cell with no block reads as -1, which tells a block that is gone from one such as O5 whose
    // hp is 0 all along.
    EXPECT_EQ(Cell(2, 1).block.empty() ? -1 : Cell(2, 1).hp, each.after);
  }
}

TEST_F(BlockTest, TheHammerTakesOneLevelAndTheLastCountsForTheGoal) {
  struct Case {
    std::string_view block;
    std::string_view goalCode;
    Goal goal;
    int levels;
  };
  for (const Case& each : {Case{"O2.3", "O2", Goal::Crunky, 3},
                           {"Y:O1", "O1", Goal::ChocolateJail, 1},
                           {"O4", "O4", Goal::Crow, 1},
                           {"O7", "O7", Goal::MagicalCrow, 1},
                           {"O8.H2.C1", "O8", Goal::DiggingCandy, 2},
                           {"O8.G1.T1", "O8.1", Goal::DiggingTreasure_G1, 1},
                           {"O8.S1.T1", "O8.2", Goal::DiggingTreasure_G2, 1},
                           {"O8.B3.T1", "O8.3", Goal::DiggingTreasure_G3, 3}}) {
    SCOPED_TRACE(each.block);
    Begin(LevelBuilder({"."}).Cell(0, 0, each.block).Goal(each.goalCode, 2));
    for (int level = each.levels; level > 0; --level) {
      EXPECT_EQ(Cell(0, 0).hp, level);
      EXPECT_EQ(GoalLeft(each.goal), 2);
      Hammer(0, 0);
    }
    EXPECT_EQ(Cell(0, 0).block, "");
    EXPECT_EQ(GoalLeft(each.goal), 1);
    EXPECT_TRUE(SlotAt(0, 0)->gravity);
  }
}

TEST_F(BlockTest, BlocksThatTheHammerCannotHurtRefuseOrIgnoreIt) {
  Begin(LevelBuilder({"O11.1.H2 O12 O5 O13.1:2 E:YARN.1 E:YARN E:YARN.1"}));
  for (const int x : {2, 3, 5}) EXPECT_FALSE(SlotAt(x, 0)->block->EnableBoosterHammer()) << x;
  Hammer(0, 0);
  Hammer(1, 0);
  EXPECT_EQ(Cell(0, 0).hp, 2);
  EXPECT_EQ(Cell(1, 0).block, "Pocket");
}

TEST_F(BlockTest, AJailedCandyHangsUntilAMatchBreaksTheJailAndThenSurvives) {
  Begin(LevelBuilder({"R:O1 R G R", "E # # #"}).Goal("O1", 2).Cell(1, 1, "R:DDL").Cell(2, 1, "G:DDL"));
  ExpectCorner({"R R G R", ". # # #"});
  // This lines up three reds at x = 0 to 2. The jailed one loses its jail instead of being
  // crushed, then drops into the empty cell that it hung over.
  Swap({3, 1}, {2, 1});
  ExpectCorner({". . . G", "R # # #"});
  EXPECT_EQ(GoalLeft(Goal::ChocolateJail), 1);
}

TEST_F(BlockTest, RockCandyLosesALevelToEachCrushOfItsOwnUncoveredCell) {
  Begin(LevelBuilder({"Y # # # #", "R:B2 R:B1 G R:B1 O2.2:B1"}).Goal("B", 5));
  // Reds now fill x = 0 to 2. Rock goes from 2 to 1 in cell 0 and from 1 to 0 in cell 1, and the
  // goal drops by one, since a rock counts when its last level goes. The red that left x = 3 was
  // not crushed there, so that rock stays.
  Swap({3, 0}, {2, 0});
  EXPECT_EQ(Cell(0, 0).rock, 1);
  EXPECT_EQ(Cell(1, 0).rock, 0);
  EXPECT_EQ(Cell(3, 0).rock, 1);
  EXPECT_EQ(GoalLeft(Goal::RockCandy), 4);
  Hammer(4, 0);
  EXPECT_EQ(Cell(4, 0).rock, 1);
}

TEST_F(BlockTest, TwoRainbowsBurstADrinkOfAnyColour) {
  Begin(LevelBuilder({"W W # O11.5.H1"}).Goal("O11", 2));
  Game().Swap({0, 0}, {1, 0});
  EXPECT_TRUE(Game().WaitUntil([] { return GoalLeft(Goal::CarbonatedDrink) == 1; }, 10));
}

TEST_F(BlockTest, BuriedBombsAndMovesGoOffWhenDugUp) {
  Begin(LevelBuilder(
      {"O2.2 O2.2 O2.2 O2.2", "O2.2 O2.2 O2.2 O2.2", "O2.2 O2.2 O2.2 O2.2", "O8.H1.B1 O2.2 O2.2 O8.H1.B3 O8.H1.B2"}));
  // Lists hp from the top row down for columns 0 to 3, so the untouched board reads 2222 2222 2222
  // 1221.
  const auto levels = [] {
    std::string all;
    for (int y = 3; y >= 0; --y) {
      for (int x = 0; x < 4; ++x) all += std::to_string(Cell(x, y).hp);
      all += ' ';
    }
    return all;
  };
  Hammer(0, 0);
  // The blast takes a level from cells up to two steps away, adding the steps along x and y: (0,
  // 2), (1, 1) and (2, 0) are hit, while (3, 0), three steps off, keeps its 1.
  EXPECT_EQ(levels(), "2222 1222 1122 0111 ");
  Hammer(3, 0);
  EXPECT_EQ(levels(), "2221 1221 1121 0110 ");
  Hammer(4, 0);
  EXPECT_EQ(MovesLeft(), 25);
}

TEST_F(BlockTest, TheLastMoveMayDigUpTheLastTreasure) {
  Begin(LevelBuilder({"O8.G1.T1 R R G R"}).Goal("O8.1", 1).Moves(1));
  Swap({4, 0}, {3, 0});
  EXPECT_EQ(CurrentResult(), PlayResult::Won);
}

TEST_F(BlockTest, YarnUnravelsEveryWayAndAButtonWithNoThreadLeftFallsOff) {
  Begin(
      LevelBuilder({"E:YARN.3 # # #", "E:YARN # # E:YARN.1", "E:YARN # # E:YARN", "E:YARN.2 E:YARN E:YARN E:YARN.3"}));
  Hammer(0, 0);
  EXPECT_EQ(Cell(0, 0).hp, 1);
  // Button (0, 0) goes from 2 levels to none and its threads unravel upwards and to the right.
  // Button (0, 3) has no other thread and goes too, while (3, 0) is still tied to (3, 2) and keeps
  // its 3 levels.
  Hammer(0, 0);
  Wait(2);
  ExpectCorner({". # # #", ". # # X", ". # # X", ". . . X"});
  EXPECT_EQ(Cell(3, 0).hp, 3);

  Hammer(3, 2);
  Wait(2);
  EXPECT_EQ(CountBlocks(IBlockType::Yarn), 0);
}

TEST_F(BlockTest, AButtonTakesEveryHitOfAMatchAndGetsNoLevelBack) {
  Begin(LevelBuilder({"# R # # #", "# R E:YARN.3 E:YARN E:YARN.1", "R G R R #"}));
  // The match touches the button from the left and from below, and both touches count: 3 becomes
  // 1.
  Swap({0, 0}, {1, 0});
  Wait(2);
  EXPECT_EQ(Cell(2, 1).hp, 1);
}

TEST_F(BlockTest, AHitButtonShowsItsLowerLevelASecondLaterAndALastButtonFallsOffInItsOwnTime) {
  const auto shows = [](int x, std::string_view sprite) {
    const auto pictures = SlotAt(x, 0)->block->Owner()->GetAllInChildren<SpriteRenderer>();
    return std::ranges::any_of(pictures, [sprite](const SpriteRenderer* picture) {
      return picture->sprite.Name() == sprite && picture->Owner()->IsActive();
    });
  };
  Begin(LevelBuilder({"R G R R E:YARN.2 E:YARN E:YARN.3"}));
  Game().Swap({0, 0}, {1, 0});
  ASSERT_TRUE(Game().WaitUntil([] { return Cell(4, 0).hp == 1; }, 5));
  const double hit = Time::Now();
  EXPECT_FALSE(shows(4, "cloth_button_1"));
  ASSERT_TRUE(Game().WaitUntil([&] { return shows(4, "cloth_button_1"); }, 5));
  EXPECT_NEAR(Time::Now() - hit, 1, 0.05);

  // Its last level lost, the button unravels its thread, and the far button falls off with its three levels.
  Settle();
  // StartBooster does not settle the board. Hammer would, and the falling effect could be over
  // before the wait began.
  StartBooster("Hammer", {4, 0});
  const auto falling = [] {
    return std::ranges::any_of(PoolManager::PoolGameEffect()->Spawned(), [](const Object* effect) {
      return effect->Name() == SpawnStringEffect::TemplateName(SpawnStringEffectType::RemoveClothButtonHP3Finish);
    });
  };
  ASSERT_TRUE(Game().WaitUntil(falling, 10));
  const double fell = Time::Now();
  ASSERT_TRUE(Game().WaitUntil([&] { return !falling(); }, 5));
  EXPECT_NEAR(Time::Now() - fell, 1.433, 0.03);
}

TEST_F(BlockTest, NumberedChocolatesBecomeCandiesInOrderUpToAGap) {
  Begin(LevelBuilder({"O13.1:1 R G R O13.3:2 O13.0:2 O13.4:4"}).Goal("O13", 4));
  EXPECT_EQ(Cell(0, 0).block, "");
  EXPECT_EQ(Cell(4, 0).chip, "");
  // Chocolate 1 is already a red candy and is matched here with two other reds. Taking it opens
  // both chocolates numbered 2, but number 4 stays shut even after a 2 is taken, as the row holds
  // no 3.
  Swap({3, 0}, {2, 0});
  EXPECT_EQ(GoalLeft(Goal::NumberChocolate), 3);
  EXPECT_EQ(Cell(4, 0).block, "");
  EXPECT_EQ(Cell(5, 0).block, "");
  Hammer(4, 0);
  EXPECT_EQ(GoalLeft(Goal::NumberChocolate), 2);
  EXPECT_EQ(Cell(6, 0).block, "NumberChocolate_4");
}

TEST_F(BlockTest, APocketCatchesRollingCandiesFromBothSides) {
  Begin(LevelBuilder({"C G O12 Y C"}).Goal("N0P", 2));
  Swap({0, 0}, {1, 0});
  EXPECT_EQ(GoalLeft(Goal::PocketCandy), 1);
  Swap({4, 0}, {3, 0});
  EXPECT_EQ(CurrentResult(), PlayResult::Won);
}

TEST_F(BlockTest, FriendsThatNoGoalAsksForStillOpenTheExit) {
  const LevelBuilder::Rows rows{"B B Y B", "# # # #", "R O5:B2 G O5 Y B Y B Y"};
  Play(LevelBuilder(rows).Mode(GoalTarget::Trellway).Gates({0, 0}, {8, 0}).NextBoard(rows).Goal("N5", 3));
  EXPECT_TRUE(Game().WaitUntil([] { return BoardManager::main->CurrentMapIndex == 1; }, 15));
}

TEST_F(BlockTest, CartonsRaiseTheMilkToTheBellsAndThenCrackersCome) {
  for (const bool startsHigh : {false, true}) {
    LevelBuilder level({"Y:G:BDS", "G:BDE", "# # #", "O10 # O10"});
    if (startsHigh) level.Cell(4, 3, "G:MK");
    Begin(level.Mode(GoalTarget::CollectCracker, "KeepShow:1,Prob:100/0/0").Goal("N0O", 1).Colors("RO"));
    // With the G:MK cell in place one hit is enough instead of two. Only the left carton is
    // struck, and both stay until the last hit and then go together.
    for (int hit = startsHigh ? 1 : 2; hit > 0; --hit) {
      EXPECT_EQ(CountBlocks(IBlockType::MilkCarton), 2);
      Hammer(0, 0);
    }
    EXPECT_EQ(CountBlocks(IBlockType::MilkCarton), 0);
    EXPECT_TRUE(BoardManager::main->listCowBell.empty());

    Hammer(0, 2);
    EXPECT_EQ(Cell(0, 3).chip, "N0O");
    // The first blow let the upper candy drop to (0, 2) and a cracker come in above it. This one
    // removes that candy, so the cracker can come down and be collected.
    Hammer(0, 2);
    EXPECT_EQ(CurrentResult(), PlayResult::Won);
  }
}

TEST_F(BlockTest, FullJarsWaitForTheirGateAndThenThrowOneAfterTheOther) {
  Begin(LevelBuilder({"O3.1 O3.1 R # G # G # Y:SAFE"}));
  // The fixture keeps its spare move in this corner. Marking the cells keeps them out of the jars'
  // reach, so the throws show in the small drawing.
  for (const int x : {5, 6, 7, 8}) SlotAt(x, 8)->isSafeObs = true;
  Hammer(0, 0);
  Hammer(1, 0);
  ExpectCorner({"X X R # G # G # Y"});

  GameMain& game = *GameMain::main;
  const RoutineHandle gate = game.StartRoutine(game.DoMatchEndProcess());
  EXPECT_TRUE(Game().WaitUntil(
      [&] {
        EXPECT_LE(game.SpewingCandyFactoryCount, 1);
        return !gate.IsRunning();
      },
      10));
  Settle();
  ExpectCorner({"X X R # R # R # Y"});
  EXPECT_EQ(BlockAt<CandyFactory>(0, 0)->needCreateCandyCount, 3);
}

TEST_F(BlockTest, ADigBoardScrollsOnlyWhenAsked) {
  Play(LevelBuilder({"R R G R", "O8.H2 O8.H1 O8.H1 O8.H1"})
           .Mode(GoalTarget::Digging)
           .Goal("O8", 1)
           .NextBoard({"O8.H3.C1", "#", "#", "#", "#", "#", "#", "#", "#"}));
  EXPECT_EQ(Cell(8, 8).block, "DiggingBlank");
  // Starting the level has not scrolled the board; this process does, by one row. The red goes
  // from y = 1 to y = 2, the old bottom row to y = 1, and the top row of the next board comes in
  // at y = 0.
  GameMain::main->StartRoutine(GameMain::main->DoMatchEndProcess());
  Wait(2);
  Settle();
  EXPECT_EQ(Cell(0, 2).chip, "N1");
  EXPECT_EQ(Cell(0, 1).block, "Digging_HP2");
  EXPECT_EQ(Cell(0, 0).block, "Digging_HP3_Collect");
  EXPECT_TRUE(SlotAt(0, 2)->canBeCrush);
  EXPECT_FALSE(SlotAt(1, 0)->canBeCrush);
}

}  // namespace
}  // namespace trellway
