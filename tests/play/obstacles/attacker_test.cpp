/*
 * Checks the obstacles that act by themselves after a turn: crows, slime, pastry bags and
 * chameleons, and the order in which the board lets them act. A test lays out a few cells, passes
 * turns or strikes with a booster, then compares the cells or counts the jails and slime children.
 * Some tests start a turn without waiting for its end, so that they can look at or change the
 * board while an obstacle is acting. Rows are written from the top, with y = 0 at the last one.
 */
#include "chips/chip.h"
#include "obstacles/actors/pastry_bag.h"
#include "play/obstacles/obstacle_test.h"

namespace trellway {
namespace {

class AttackerTest : public ObstacleTest {
 protected:
  static int Jails() { return CountBlocks(IBlockType::ChocolateJail); }
  static int Slimes() { return CountBlocks(IBlockType::GreenSlimeChild); }

  // Bags leave generators alone, so this keeps them off the spare move.
  void BeginWithBags(LevelBuilder level) {
    Begin(level);
    SlotAt(8, 8)->generator = true;
  }

  // The number of jails after each of that many turns.
  std::string JailsOverTurns(int turns) {
    // Adds the count after each turn as a digit, so "0112" means a first jail after turn 2 and a
    // second after turn 4.
    std::string counts;
    while (turns-- > 0) {
      PassTurn();
      counts += std::to_string(Jails());
    }
    return counts;
  }
};

TEST_F(AttackerTest, CrowsChangePlacesWithAFreeCandyAndNeverShareOne) {
  Begin(LevelBuilder({"O4 R O4 # Y:O1 O4 . # O2.3"}));
  ExpectCorner({"X R X # Y X ."});
  // Two crows stand beside the one R, and just one of them may take it. The Y is covered and not
  // free, so the crow next to it stays.
  PassTurn();
  ExpectCorner({"R X X # Y X ."});
  // The hammer strikes far from the crows, but they act after it too, and the R goes back to its
  // old cell.
  Hammer(8, 0);
  ExpectCorner({"X R X # Y X ."});
  EXPECT_TRUE(SlotAt(1, 0)->gravity);
}

TEST_F(AttackerTest, AMagicalCrowStealsASpecialWithoutSettingItOffAndOtherwiseWalks) {
  Begin(LevelBuilder({"G O7 RH Y"}));
  PassTurn();
  // The special is gone while G and Y still stand; had it gone off, they would have been cleared
  // with the row. With no special left, the crow then changes places with G.
  ExpectCorner({"G X . Y"});
  PassTurn();
  ExpectCorner({"X G . Y"});
}

TEST_F(AttackerTest, AMagicalCrowThatMissesGivesUpItsClaim) {
  Begin(LevelBuilder({"O7 RH O4"}));
  PassTurn();
  // The ordinary crow has already changed places with the special, so the magical one finds its
  // target moved away.
  ExpectCorner({"X X RH"});
  EXPECT_FALSE(SlotAt(2, 0)->GetChip()->targetAttakMagicCrow);
}

TEST_F(AttackerTest, AStolenCrackerIsMadeAgain) {
  Begin(LevelBuilder({"Y:G:BDS O7 # O10 G:BDE"})
            .Mode(GoalTarget::CollectCracker, "KeepShow:1,Prob:100/0/0")
            .Goal("N0O", 1));
  GameMain::main->canMakeOreoCracker = true;
  Hammer(0, 0);
  EXPECT_EQ(Cell(1, 0).block, "MagicalCrow");
  // One hit counted shows that the first cracker was stolen, so the N0O found in the first cell is
  // a second one.
  EXPECT_EQ(GameMain::main->magicalCrowHitCount, 1);
  EXPECT_EQ(Cell(0, 0).chip, "N0O");
}

TEST_F(AttackerTest, SlimeSpreadsFromTheStartAndRestsAfterLosingAChild) {
  Begin(LevelBuilder({"O9 R G Y O R G"}));
  // The first child comes as the level starts, before any turn has passed.
  EXPECT_EQ(Slimes(), 1);
  PassTurn();
  EXPECT_EQ(Cell(2, 0).block, "GreenSlimeChild");

  Hammer(2, 0);
  EXPECT_EQ(Slimes(), 1);
  // The child had covered the candy and not replaced it, so the candy is back once the child
  // breaks.
  EXPECT_EQ(Cell(2, 0).chip, "N4");
  PassTurn();
  EXPECT_EQ(Slimes(), 1);
  PassTurn();
  EXPECT_EQ(Slimes(), 2);
}

TEST_F(AttackerTest, AMatchBesideSlimeClearsAChildButNotItsParent) {
  Begin(LevelBuilder({"O9 Y R R G R"}));
  // The swap lines up three reds in cells 2 to 4, beside the child in cell 1. The Y under the
  // child comes free and the parent stays.
  Swap({5, 0}, {4, 0});
  ExpectCorner({"X Y . . . G"});
  EXPECT_EQ(Slimes(), 0);
}

TEST_F(AttackerTest, ABlastStunsSlimeForATurnAndTheHammerKillsIt) {
  Begin(LevelBuilder({"Y # # # #", "#", "O9 R G Y O"}));
  // The booster is used on the Y two cells above the slime, and its blast reaches down to it.
  UseBooster("VBomb", {0, 2});
  PassTurn();
  EXPECT_EQ(Slimes(), 1);
  PassTurn();
  EXPECT_EQ(Slimes(), 2);

  // This strikes the parent itself. Its two children remain, but two more turns bring no third.
  Hammer(0, 0);
  PassTurn();
  PassTurn();
  EXPECT_EQ(Slimes(), 2);
  EXPECT_FALSE(SlotAt(0, 0)->block->EnableBoosterHammer());
}

TEST_F(AttackerTest, TheLastOfSeveralSpreadsReleasesTheBoard) {
  // The second parent has no room and is done at once.
  Begin(LevelBuilder({"O9 R G Y # O9"}));
  StartPassingTurn();
  // Play stops while the slime spreads and resumes when the last spread is done. The parent that
  // finishes at once must neither resume it early nor leave it stopped.
  ASSERT_TRUE(Game().WaitUntil([] { return !GameMain::main->isPlaying; }, 5));
  ASSERT_TRUE(Game().WaitUntil([] { return GameMain::main->isPlaying; }, 5));
  EXPECT_EQ(Slimes(), 2);
}

TEST_F(AttackerTest, ASpreadCoversNoEmptyCellAndRestartsNoDecidedLevel) {
  Begin(LevelBuilder({"O9 R G"}));
  StartPassingTurn();
  ASSERT_TRUE(Game().WaitUntil([] { return !GameMain::main->isPlaying; }, 5));
  // Takes the candy away while the slime is on its way to it, then marks the level as decided. The
  // spread must then add no child and release the drop lock, but not set the board playing again.
  SlotAt(2, 0)->GetChip()->HideChip(/*enableCollect=*/false);
  GameMain::main->isGameResult = true;
  Wait(2);
  EXPECT_EQ(Slimes(), 1);
  EXPECT_FALSE(GameMain::main->isPlaying);
  EXPECT_FALSE(GameMain::main->isLockDrop);
}

TEST_F(AttackerTest, ABagRestsItsNumberOfTurnsBetweenShots) {
  // The first bag shoots every turn until R, G and Y are all jailed, so its count stops at 3. The
  // second rests one turn before a shot and the third two.
  for (const auto& [bag, jails] : {std::pair{"O6", "1233"}, {"E:O6.1.5", "0112"}, {"E:O6.2.1", "0011"}}) {
    SCOPED_TRACE(bag);
    BeginWithBags(LevelBuilder({". R G Y OH P:RAIL50 O:TN1"}).Cell(0, 0, bag));
    EXPECT_EQ(Jails(), 0);
    EXPECT_EQ(JailsOverTurns(4), jails);
  }
}

TEST_F(AttackerTest, ABagRestsAfterAnyBrokenJailOrABlastAndTheHammerEndsIt) {
  BeginWithBags(LevelBuilder({"YH # # # # #", "#", "O6 R G Y O R:O1"}));
  Hammer(5, 0);
  // The hammer broke the one jail on the board, so the count starts from 0 and the bag sits out a
  // turn before shooting again.
  EXPECT_EQ(JailsOverTurns(2), "01");
  UseBooster("VBomb", {0, 2});  // Its blast reaches the bag, on which it may not be used.
  EXPECT_EQ(JailsOverTurns(2), "12");
  Hammer(0, 0);
  // With the bag gone the two jails stay and no more are added.
  EXPECT_EQ(JailsOverTurns(2), "22");
  EXPECT_FALSE(SlotAt(0, 0)->block->EnableBoosterHammer());
}

TEST_F(AttackerTest, TheBagsTurnLastsUntilEveryShotHasLanded) {
  BeginWithBags(LevelBuilder({"O6 R G Y O R G", "#", "O6 Y O R G Y O"}));
  const auto& bags = BoardManager::main->listPastryBag;
  ASSERT_EQ(bags.size(), 2U);
  bags.front()->currentTurnCount = bags.front()->makeTurnCount;  // It shoots,
  bags.back()->isStunned = true;                                 // and the last one skips its turn at once.
  GameMain& game = *GameMain::main;
  game.canMakeChocolateJail = true;
  // Runs the bags' routine by itself, so its end can be waited for. By then the one shot must have
  // made its jail and the hold on the board must be released.
  const RoutineHandle turn = game.StartRoutine(game.DoShotPastryBag());
  ASSERT_TRUE(Game().WaitUntil([&] { return !turn.IsRunning(); }));
  EXPECT_EQ(Jails(), 1);
  EXPECT_EQ(game.boardHoldCount, 0);
}

TEST_F(AttackerTest, AChameleonChangesItsColourAfterEachTurn) {
  Begin(LevelBuilder({"N0R"}));
  const int before = SlotAt(0, 0)->GetChip()->id;
  PassTurn();
  // The colour is in the id, which must differ, while the cell still reads as a chameleon.
  EXPECT_NE(SlotAt(0, 0)->GetChip()->id, before);
  EXPECT_EQ(Cell(0, 0).chip, "N0R");
}

TEST_F(AttackerTest, TheBoardActsInItsFixedOrder) {
  // Each letter is one that has acted: rail, moving group, turning group, crow, bag, slime.
  struct Watch {
    char letter;
    std::function<std::string()> look;
  };
  // A moving group can leave a place without a slot, so that case gets a name of its own to
  // compare.
  const auto blockAt = [](int x, int y) { return [=] { return SlotAt(x, y) ? Cell(x, y).block : "hole"; }; };
  const std::vector<Watch> watches{{'R', blockAt(0, 0)},
                                   {'M', blockAt(3, 0)},
                                   {'T', blockAt(0, 2)},
                                   {'C', blockAt(6, 0)},
                                   {'B', [] { return std::to_string(Jails()); }},
                                   {'S', [] { return std::to_string(Slimes()); }}};
  const auto order = [&] {
    std::vector<std::string> before;
    for (const Watch& watch : watches) before.push_back(watch.look());
    std::string acted;
    const auto note = [&] {
      for (std::size_t i = 0; i < watches.size(); ++i) {
        if (acted.find(watches[i].letter) == std::string::npos && watches[i].look() != before[i]) {
          acted += watches[i].letter;
        }
      }
      // Never ends the wait, so the board is looked at for the full 12 seconds. A letter is added
      // the first time its view differs from the one before, so the text gives the order of the
      // first changes.
      return false;
    };
    Game().WaitUntil(note, 12);
    return acted;
  };
  const auto triggerGroups = [] {
    BoardManager::main->boardData->listMovingSlot.front().isTrigger = true;
    BoardManager::main->boardData->listRotationSlot.front().isTrigger = true;
  };

  const LevelBuilder level = LevelBuilder({"O6 O9 RH GH YH OH # R", "#", "O2.1 O2.2", "O2.3 O12", "#",
                                           "O2.1:RAIL10 O2.2:RAIL00 # O12 # # O4 RH"})
                                 .Moving({3, 0}, {4, 0}, 1, 1)
                                 .Rotating({1, 3}, 2);
  Game().LoadLevels(WithSpareMove(level).DropList(5, 8, "B").DropList(6, 8, "B").DropList(7, 8, "P").Json());
  Game().Play(1);
  EXPECT_EQ(Cell(0, 0).block, "Crunky_HP1");
  // The groups have already moved once at the start: the O12 written at (3, 0) now stands at (4,
  // 0), and the one at (1, 2) has turned to (0, 2).
  EXPECT_EQ(Cell(4, 0).block, "Pocket");
  EXPECT_EQ(Cell(0, 2).block, "Pocket");
  EXPECT_EQ(Cell(6, 0).block, "Crow");
  EXPECT_EQ(Jails(), 0);
  EXPECT_EQ(Slimes(), 1);
  SlotAt(8, 8)->generator = true;

  StartPassingTurn();
  ASSERT_TRUE(Game().WaitUntil([] { return !GameMain::main->isTurnResultEnd; }, 2));
  // The groups move when triggered, so they are set off by hand for this turn and again after the
  // hammer.
  triggerGroups();
  EXPECT_EQ(order(), "RMTCBS");

  StartBooster("Hammer", {1, 2});
  triggerGroups();
  // After a booster the bag and the slime stay still, while the rail, the groups and the crow act
  // as after a turn.
  EXPECT_EQ(order(), "RMTC");

  // A paused turn keeps the obstacles still. The groups are not triggered here either, so nothing
  // on the board may change.
  GameMain::main->ObsPauseTurnCount = 1;
  StartPassingTurn();
  EXPECT_EQ(order(), "");
}

}  // namespace
}  // namespace trellway
