// Faults that the soak has found, each cut down to a small board.
#include <limits>

#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/chip.h"
#include "obstacles/actors/green_slime.h"
#include "obstacles/actors/pastry_bag.h"
#include "session/game_main.h"
#include "support/game_test.h"

namespace trellway {
namespace {

using SoakFindTest = GameTest;

TEST_F(SoakFindTest, AChipInARingOfDropDirectionsComesToRest) {
  for (auto level : {LevelBuilder({"R # B B Y B", ".:DU"}), LevelBuilder({"R G:DL # B B Y B", ".:DR Y:DU"})}) {
    Play(level.Goal("N1", 9));
    EXPECT_TRUE(IsBoardReady());
  }
}

TEST_F(SoakFindTest, ALateFallThatTakesTheLastMoveBringsAShuffle) {
  // The greens have a move only until the last of them falls, well after the turn has been checked for one.
  Play(LevelBuilder({"GYPB#", "#####", "GGBG#", "###R#", "###YR", "###R#"}).Goal("N1", 9));
  BoardManager::main->GetSlot(3, 2)->PauseGravity();
  Game().Swap({4, 1}, {3, 1});
  Wait(3);
  ASSERT_EQ(Cell(3, 3).chip, "N4");
  BoardManager::main->GetSlot(3, 2)->ResumeGravity();
  Settle();
  EXPECT_EQ(GameMain::main->shuffleOccurredCount, 1);
}

TEST_F(SoakFindTest, ABoosterDoesNotStrikeWhileTheObstaclesHaveTheirGo) {
  Play(LevelBuilder({"R R G R # B B Y B", "# # # # # # # # #", "N0R # P # # # # # #"}).Goal("N1", 9));
  Game().Swap({3, 2}, {2, 2});
  ASSERT_TRUE(Game().WaitUntil([] { return GameMain::main->Score() > 0 && GameMain::main->CanIWait(); }));
  // The turn is not over until the obstacles have had their go, so the player may not act yet.
  Game().TapBooster("Hammer");
  EXPECT_FALSE(IsBoosterArmed());
  ASSERT_TRUE(Game().WaitUntil([] { return GameMain::main->boardHoldCount > 0; }, 1));
  TapCell({2, 0});
  EXPECT_EQ(Cell(2, 0).chip, "N6");
  Settle();
  Game().TapBooster("Hammer");
  EXPECT_TRUE(IsBoosterArmed());
}

TEST_F(SoakFindTest, PlayGoesOnWhenABagVanishesInMidShot) {
  Play(LevelBuilder::RandomBoard().Cell(4, 0, "O6").Goal("N1", 999));
  PastryBag* bag = BoardManager::main->listPastryBag.at(0);
  bag->StartRoutine(bag->ShotChocolate());
  ASSERT_FALSE(GameMain::main->isPlaying);
  Destroy(bag->Owner());  // As it is with the sub-board that is left behind.
  EXPECT_TRUE(GameMain::main->isPlaying);
}

TEST_F(SoakFindTest, ABoardThatCascadesForEverKeepsItsScoreAndLetsThePlayerLeave) {
  const LevelBuilder oneColour = LevelBuilder::RandomBoard().ColorWeights({25, 0, 0, 0, 0, 0}).Goal("N1", 999);
  Game().LoadLevels(oneColour.Json());
  Game().StartLevel(1);
  Wait(5);
  ASSERT_FALSE(IsBoardReady());
  GameMain::main->SetScore(std::numeric_limits<int>::max() - 1);
  Wait(1);
  EXPECT_EQ(GameMain::main->Score(), std::numeric_limits<int>::max());

  Game().PressKey(Key::Escape);
  Wait(1);  // The board goes on behind the popup.
  Tap("ButtonOK");
  EXPECT_EQ(SceneName(), "Lobby");
}

TEST_F(SoakFindTest, AChipLetGoOfOnTheBoardBeingLeftComesToRestThere) {
  // The milk comes in at the left and is stopped by the rock candy until the reds match.
  const LevelBuilder::Rows row = {"B B Y B", "# # # #", "R R:B1 G R Y B Y B Y"};
  Play(LevelBuilder(row).Mode(GoalTarget::Trellway).Gates({0, 0}, {8, 0}).NextBoard(row).Goal("N5", 9));
  const Ref<Slot> left = BoardManager::main->GetSlot(4, 0);
  Game().Swap({3, 0}, {2, 0});
  ASSERT_TRUE(Game().WaitUntil([&] { return !left->slotGravity; }, 30));
  // As a chip is that a block lets go of once the board is frozen: it is still on its way to its cell.
  Chip* chip = left->GetChip();
  ASSERT_TRUE(chip);
  chip->Owner()->SetPosition(chip->Owner()->Position() + Vec3{0, 3 * kCellSize, 0});
  Settle();
  EXPECT_EQ(BoardManager::main->CurrentMapIndex, 1);
  EXPECT_TRUE(IsBoardReady());
}

TEST_F(SoakFindTest, AnObstacleWhoseTurnBeginsInAShuffleWaitsForItAndPlayWaitsForTheObstacle) {
  // As at the start of a level, when the board's first turn can begin while the chips are being shuffled.
  Play(LevelBuilder::RandomBoard().Cell(0, 0, "O9").Goal("N1", 99));
  GameMain& game = *GameMain::main;
  const auto& slimes = BoardManager::main->listSlime.at(0)->listSimeChild;
  const std::size_t slimesBefore = slimes.size();
  const RoutineHandle shuffle = game.StartRoutine(game.Shuffle(/*force=*/true));
  ASSERT_TRUE(Game().WaitUntil([&] { return !game.isPlaying; }, 1));
  const RoutineHandle turn = game.StartRoutine(game.DoBreedingSlime());

  bool wasReadyWhileHeld = false;
  std::string spreadHolds;
  ASSERT_TRUE(Game().WaitUntil(
      [&] {
        wasReadyWhileHeld = wasReadyWhileHeld || (IsBoardReady() && (game.isLockDrop || game.boardHoldCount > 0));
        if (game.boardHoldCount > 0 && !shuffle.IsRunning()) spreadHolds = HoldsTaken();
        return !shuffle.IsRunning() && !turn.IsRunning() && game.boardHoldCount == 0;
      },
      10));
  EXPECT_FALSE(wasReadyWhileHeld);
  EXPECT_THAT(spreadHolds, testing::HasSubstr("slime spread"));
  EXPECT_EQ(slimes.size(), slimesBefore + 1);
  Settle();
  EXPECT_TRUE(IsBoardReady());
}

}  // namespace
}  // namespace trellway
