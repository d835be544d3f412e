/*
 * Checks the boosters used during a level and those chosen before it: what each one hits, what it
 * costs, and when it is refused. Most tests lay out a single row with PlayRow, arm a booster and
 * tap a cell through Use, then read the row, the stock and the armed flag. A booster is spent only
 * when it takes effect, so many tests compare the stock before and after. Arming and aiming are
 * separate steps, and an armed booster stays armed after a refused target.
 */
#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/particle_effect.h"
#include "engine/diagnostics/failure.h"
#include "engine/draw/particle_system.h"
#include "obstacles/actors/stunnable.h"
#include "platform/platform.h"
#include "play/flow/flow_test.h"
#include "session/boosters/booster_magic_hammer.h"
#include "session/hud/c_panel_game_ui.h"

namespace trellway {
namespace {

using enum BoosterType;

// It has no tutorial, and losing it earns no help.
constexpr int kPlainLevel = 99;

class BoosterTest : public FlowTest {
 protected:
  // One row to aim at, with nothing to fall into it, under a row that keeps a move on the board.
  void PlayRow(std::string_view row) {
    // The wall row keeps chips from dropping into the row under test. In the top row, swapping the
    // Y with the B at its right lines up three Bs, so a move is always left. The goal of 99 keeps
    // the level from being won on the way.
    Play(LevelBuilder({"# # # # # B B Y B", "#########", row}).Gid(kPlainLevel).Goal("N6", 99));
  }
  // Cuts the bottom row at its first wall, so "R . B # #" gives "R . B". With no wall, find
  // returns npos and the whole row is kept.
  static std::string Row() { return Board().back().substr(0, Board().back().find(" #")); }

  void Use(std::string_view kind, BoardPosition cell) {
    Game().TapBooster(kind);
    TapCell(cell);
  }

  static bool IsArmed() { return CPanelGameUI::Instance()->isPlayingBoosterItem; }
};

TEST_F(BoosterTest, TheHammerCrushesOneChipForAUnitButNoMove) {
  PlayRow("R G B");
  Use("Hammer", {1, 0});
  EXPECT_EQ(Row(), "R . B");
  EXPECT_GT(Session().Score(), 0);
  EXPECT_EQ(Session().MoveCount(), 20);
  EXPECT_FALSE(IsArmed() || BoosterMagicHammer::isMagicHammerUsing);
  EXPECT_TRUE(FindComponent<BoosterMagicHammer>()->Owner()->Find("Button_buy")->IsActive());

  // A restart must not give the spent hammer back.
  Restart();
  Settle();
  EXPECT_EQ(Stock(Hammer), 0);
}

TEST_F(BoosterTest, TheHammerHitsABlockEachTimeAndStaysArmedOverWhatItCannotHit) {
  PlayRow("O2.3 C . R");
  Stock(Hammer) = 3;
  // Neither the C nor the empty cell after it can be hit, so both taps leave the hammer armed and
  // all 3 units in stock.
  Use("Hammer", {1, 0});
  TapCell({2, 0});
  EXPECT_TRUE(IsArmed());
  EXPECT_EQ(Stock(Hammer), 3);

  // Still armed from the refused taps, so this hit needs no new press on the booster. The two hits
  // take the block's hp from 3 to 1 and the stock from 3 to 1.
  TapCell({0, 0});
  Use("Hammer", {0, 0});
  EXPECT_EQ(Cell(0, 0).hp, 1);
  EXPECT_EQ(Row(), "X C . R");
  EXPECT_EQ(Stock(Hammer), 1);
}

TEST_F(BoosterTest, TheHammerStopsAPastryBagForGood) {
  PlayRow("O6 R G B");
  Stock(Hammer) = 2;
  Use("Hammer", {0, 0});
  EXPECT_TRUE(BoardManager::main->GetSlot(0, 0)->block.As<Stunnable>()->isCrushed);
  // A crushed bag cannot be hit again, so of the 2 units only the first is spent.
  Use("Hammer", {0, 0});
  EXPECT_EQ(Stock(Hammer), 1);
}

TEST_F(BoosterTest, TheRowBombAndThePackClearAroundWhateverMustKeepItsCell) {
  const struct {
    std::string target;
    bool survives;
  } cases[] = {{"G", false}, {"GB", false},  {"GV", false}, {"W", false}, {"C", false},
               {".", false}, {"G:O1", true}, {"N0D", true}, {"N0O", true}};
  for (const char* kind : {"HBomb", "CandyPack"}) {
    for (const auto& [target, survives] : cases) {
      SCOPED_TRACE(kind + (" on " + target));
      PlayRow("R B " + target + " Y R");
      Stock(HBomb) = Stock(CandyPack) = 1;
      const std::string before = Cell(2, 0).chip;
      Use(kind, {2, 0});
      EXPECT_EQ(Cell(2, 0).chip, survives ? before : "");
      // The block goes even where the chip stays: G:O1 loses its O1 and keeps the G.
      EXPECT_EQ(Cell(2, 0).block, "");
      for (const int x : {0, 1, 3, 4}) EXPECT_EQ(Cell(x, 0).chip, "") << x;
      // One unit of each kind was in stock, so a sum of 1 means that exactly one was spent.
      EXPECT_EQ(Stock(HBomb) + Stock(CandyPack), 1);
    }
  }
}

TEST_F(BoosterTest, ThePackAndTheLineBombsRefuseTheBlocksThatKeepThemOff) {
  // Tries one booster on one cell and expects a visible refusal, an unchanged block and a full
  // stock of 3, one of each kind. The wait leaves time for a late effect to show. Pressing the
  // booster again puts it away, so the next case starts with nothing armed.
  const auto refuses = [this](const char* kind, BoardPosition cell) {
    const int stock = Stock(BoosterType::HBomb) = Stock(BoosterType::VBomb) = Stock(BoosterType::CandyPack) = 1;
    const std::string block = Cell(cell.x, cell.y).block;
    Game().TapBooster(kind);
    Game().TapCell(cell);
    EXPECT_TRUE(GameMain::main->Owner()->Find("Eff_Itemuse_fail")) << "the refusal is shown";
    EXPECT_TRUE(IsArmed());
    Wait(1);
    EXPECT_EQ(Cell(cell.x, cell.y).block, block);
    EXPECT_EQ(Stock(BoosterType::HBomb) + Stock(BoosterType::VBomb) + Stock(BoosterType::CandyPack), 3 * stock);
    Game().TapBooster(kind);
    EXPECT_FALSE(IsArmed());
  };
  {
    SCOPED_TRACE("yarn");
    Game().Play(46);
    // This level is loaded by number, so the assertion below makes sure that the yarn is where the
    // test aims.
    ASSERT_EQ(Cell(4, 3).block, "Yarn");
    refuses("HBomb", {4, 3});
  }
  for (const char* target : {"O5", "O6", "O9", "O3.2", "O8.H2"}) {
    for (const char* kind : {"HBomb", "VBomb", "CandyPack"}) {
      SCOPED_TRACE(kind + (" on " + std::string(target)));
      PlayRow("R B " + std::string(target) + " Y R");
      refuses(kind, {2, 0});
    }
  }
}

TEST_F(BoosterTest, TheRowAndColumnBombsHitTheTappedBlockOnce) {
  for (const char* kind : {"HBomb", "VBomb"}) {
    SCOPED_TRACE(kind);
    PlayRow("R O2.3 G Y");
    Stock(HBomb) = Stock(VBomb) = 1;
    Use(kind, {1, 0});
    // The block is both the tapped cell and part of the cleared line, but it must lose only one
    // hp, from 3 to 2.
    EXPECT_EQ(Cell(1, 0).hp, 2);
  }
}

TEST_F(BoosterTest, TheHammersSparksDrawOverTheBoardsEffectsAndUnderItsHead) {
  PlayRow("R G B");
  Game().TapBooster("Hammer");
  Game().TapCell({1, 0});
  // The hammer's object is found through its layering component, so this gives null until the
  // effect has been created.
  const auto hammer = []() -> Object* {
    const auto* layering = FindComponent<ParticleEffectIncChildren>();
    return layering ? layering->Owner() : nullptr;
  };
  ASSERT_TRUE(Game().WaitUntil([&] { return hammer() != nullptr; }, 2));
  // The sorting values are read a step after the component appears, not in the same frame.
  Game().Step();
  const auto sparks = hammer()->GetAllInChildren<ParticleSystem>();
  ASSERT_FALSE(sparks.empty());
  for (const ParticleSystem* each : sparks) {
    EXPECT_EQ(each->sortingLayer, SortingLayer::Overlay);
    EXPECT_EQ(each->sortingOrder, -1);
  }
  Settle();

  // A particle effect with nothing to lay out says so, and the game goes on.
  Object::Create("Sparkless")->Add<ParticleEffect>();
  Game().Step();
  EXPECT_EQ(FailureCount(), 1);
  // Clears the failure provoked on purpose, so that the count does not carry it further.
  ResetFailureCount();
}

TEST_F(BoosterTest, TheColumnBombClearsItsColumnAndCanWinTheLevel) {
  Play(RedRows().Goal("N4", 5));
  Use("VBomb", {2, 4});
  RunUntil([] { return CurrentResult() == PlayResult::Won; });
  // The win came from the booster alone, so all 20 moves are left.
  EXPECT_EQ(Session().GetRemainMoveCount(), 20);
  EXPECT_EQ(Stock(VBomb), 0);
}

TEST_F(BoosterTest, AnArmedBoosterLocksTheOthersUntilItIsPutAwayUnspent) {
  PlayRow("R G B");
  Game().TapBooster("HBomb");
  EXPECT_TRUE(Shows("row"));
  EXPECT_FALSE(Game().CanTap("BoosterHammer"));
  Game().TapBooster("HBomb");
  EXPECT_TRUE(Game().CanTap("BoosterHammer"));
  // With the bomb put away, this tap must hit nothing; the stock check at the end would show a
  // spent unit.
  TapCell({1, 0});

  Game().TapBooster("HBomb");
  PressBack();
  EXPECT_FALSE(IsArmed());
  Tap("ButtonClose");

  // The hammer stays armed under the quit popup, and must not take the taps that are meant for that.
  Game().TapBooster("Hammer");
  PressBack();
  // Otherwise a tap beside the popup could close it, and the test could not tell whether the
  // hammer had ignored the tap.
  TopPopup()->UseClosingByBlocker = false;
  TapCell({0, 0});
  EXPECT_TRUE(IsArmed());
  EXPECT_EQ(Row(), "R G B");
  EXPECT_EQ(Stock(HBomb) + Stock(Hammer), 2);
}

TEST_F(BoosterTest, HastyPressesStillSpendOneUnit) {
  PlayRow("R G B");
  Stock(Hammer) = 5;
  Game().Tap("BoosterHammer");
  Game().Tap("BoosterHammer");
  Use("Hammer", {1, 0});
  // However the hasty presses are taken, the single hit may cost only one of the 5 units.
  EXPECT_EQ(Stock(Hammer), 4);
}

TEST_F(BoosterTest, TheLevelCanBeLeftAtAnyMomentOfAnEffect) {
  // Each number is how many seconds into the effect the level is retried. The pack and the shuffle
  // appear twice, to be cut off both early and late.
  const std::pair<const char*, double> moments[] = {{"Hammer", 0.2}, {"CandyPack", 1}, {"CandyPack", 2.5},
                                                    {"HBomb", 0.1},  {"Shuffle", 0.1}, {"Shuffle", 0.9}};
  for (const auto& [kind, seconds] : moments) {
    SCOPED_TRACE(kind);
    Play(LevelBuilder::RandomBoard().Gid(kPlainLevel).Goal("N6", 99));
    Player().BoosterCount.fill(1);
    Game().TapBooster(kind);
    // The target for the boosters that need one; the shuffle works without a cell.
    Game().TapCell({4, 4});
    Wait(seconds);
    Session().OnEventGameRetry();
    Settle();
    EXPECT_TRUE(IsBoardReady());
    // This flag belongs to the class and not to one hammer, so if left set it would carry over
    // into the retried level.
    EXPECT_FALSE(BoosterMagicHammer::isMagicHammerUsing);
  }
}

TEST_F(BoosterTest, TheShuffleIsUsedFromStockAndThenBoughtOnTheSpot) {
  Play(LevelBuilder::RandomBoard().Goal("N6", 99));
  Player().SetCoin(5);
  // The first shuffle comes from stock and leaves the 5 coins alone. The second is bought for 3,
  // leaving 2, which is too little for the third try below, so that one must change nothing.
  for (const int coinsAfter : {5, 2}) {
    const auto before = Board();
    Tap("BoosterShuffle");
    EXPECT_NE(Board(), before);
    EXPECT_EQ(Stock(Shuffle), 0);
    EXPECT_EQ(Player().Coin, coinsAfter);
    EXPECT_TRUE(Shows("x 3"));
  }
  const auto before = Board();
  Tap("BoosterShuffle");
  EXPECT_EQ(Board(), before);
  EXPECT_EQ(Player().Coin, 2);
  EXPECT_EQ(Session().MoveCount(), 20);
}

TEST_F(BoosterTest, AShuffleThatTheBoardRefusesIsNotSpent) {
  Play(LevelBuilder::RandomBoard().Goal("N6", 99));
  Game().Tap("BoosterShuffle");
  // The lock is set after the press but before the shuffle has run, so the refusal comes from the
  // board with the booster already started.
  Session().isLockDrop = true;
  Wait(2);
  EXPECT_EQ(Stock(Shuffle), 1);
  EXPECT_FALSE(IsArmed());
  EXPECT_TRUE(Game().CanTap("BoosterHammer"));
}

TEST_F(BoosterTest, WithNoneInStockItsBundleIsOfferedUntilBoughtAndThenTheStore) {
  PlayRow("R G B");
  Stock(Hammer) = 0;
  Tap("BoosterHammer");
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupBoosterPackHammer"));
  PressBack();
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupInGameItemStore"));
  PressBack();
  // Once the pack counts as bought, the bundle is skipped and the store opens directly.
  Player().SetBuyBoosterPack(BoosterPackType::Hammer);
  Tap("BoosterHammer");
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupInGameItemStore"));
  EXPECT_FALSE(IsArmed());
}

TEST_F(BoosterTest, WithNoneInStockAndNoNetworkThePlayerIsToldSo) {
  PlayRow("R G B");
  Player().BoosterCount.fill(0);
  // Enough coins to pay, so the missing network is the only thing that can stop the purchase.
  Player().SetCoin(50);
  Platform::Current().reachability.SetStatus(NetStatus::Offline);
  for (const char* button : {"BoosterHammer", "BoosterShuffle"}) {
    Tap(button);
    EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupConnectionLost")) << button;
    PressBack();
  }
  EXPECT_EQ(Player().Coin, 50);
}

using PreBoosterTest = FlowTest;

TEST_F(PreBoosterTest, ThoseChosenAreBoughtIfNeedBeAndGoIntoTheLevel) {
  OpenLobby();
  Game().LoadLevels(RedRows().Goal("N1", 9).Json());
  Player().SetCoin(5);
  Stock(PreHBomb) = 0;
  Tap("1");
  for (const char* button : {"BoosterPrePlusMove", "BoosterPreHBomb", "BoosterPreSimpleBomb"}) Tap(button);
  // Only the line bomb was out of stock; buying it costs 3 of the 5 coins, and the other two come
  // from stock.
  EXPECT_EQ(Player().Coin, 2);
  Tap("ButtonPlay");
  if (TopPopup()) Tap("ButtonOK");
  Settle();

  // The extra moves add 3 to the usual 20. The line booster puts in one H and one V, and the
  // simple bomb puts in two B.
  EXPECT_EQ(Session().MoveCount(), 23);
  EXPECT_THAT((std::array{CountChips("H"), CountChips("V"), CountChips("B")}), ElementsAre(1, 1, 2));
  for (const BoosterType kind : {PrePlusMove, PreHBomb, PreSimpleBomb}) EXPECT_EQ(Stock(kind), 0);
}

TEST_F(PreBoosterTest, AChoiceIsRememberedUntilTakenBackButRunsOnlyWhileInStock) {
  OpenLobby();
  Tap("1");
  // The simple bomb is pressed twice, so it is chosen and then taken back.
  for (const char* button : {"BoosterPrePlusMove", "BoosterPreHBomb", "BoosterPreSimpleBomb", "BoosterPreSimpleBomb"})
    Tap(button);
  Tap("ButtonClose");

  // As after a level that used up the last extra moves.
  Player().runPreBooster.fill(false);
  Stock(PrePlusMove) = 0;
  Tap("1");
  // The marks hold the player's choice, while the run flags are worked out again from marks and
  // stock. The extra moves stay marked but do not run, because none are left.
  EXPECT_THAT(Player().markPreBooster, ElementsAre(true, true, false));
  EXPECT_THAT(Player().runPreBooster, ElementsAre(false, true, false));

  Tap("BoosterPrePlusMove");
  EXPECT_EQ(Stock(PrePlusMove), 0) << "bought with no coins";
}

TEST_F(BoosterTest, NoBoosterIsTakenOnceTheGoalIsReachedAndItsItemsAreStillFlying) {
  Play(LevelBuilder({"# # # # # B B Y B", "#########", "R R G R"}).Gid(kPlainLevel).Goal("N1", 3));
  const int hammers = Stock(Hammer);
  // Turns R R G R into R R R G, which meets the goal of 3 in one move.
  Game().Swap({3, 0}, {2, 0});
  // Waits for the short stretch in which the goal is met but the collected items have not all
  // arrived; a booster pressed then must not arm.
  ASSERT_TRUE(Game().WaitUntil([] { return Session().CanIWait() && !Session().IsCompletedThrowCollectItem(); }, 5));
  Game().Tap("BoosterHammer");
  EXPECT_FALSE(IsArmed());
  RunUntil([] { return CurrentResult() == PlayResult::Won; });
  EXPECT_EQ(Stock(Hammer), hammers);
}

}  // namespace
}  // namespace trellway
