/*
 * Follows single turns and level starts: goal items in flight, stars, the low-move warning, bought
 * and earned helps, and the holds that keep the board busy. Tests start a board with Play, make
 * matches by row, and read the session, the player's data and the HUD. What happens in mid-turn is
 * caught with BeginMatch, Wait or RunUntil, since Settle runs on until the board is at rest. Helps
 * for the start are set on the player before Play, as they are used up when the level begins.
 */
#include "board/board_geometry.h"
#include "board/cells/slot.h"
#include "board/manager/board_manager.h"
#include "chips/chip.h"
#include "chips/pools/spawn_string_effect.h"
#include "engine/draw/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "play/session/session_test.h"
#include "session/busy_hold.h"
#include "session/hud/c_panel_game_ui.h"
#include "session/hud/in_game_ui_collect_block.h"
#include "session/hud/in_game_ui_orientation_portrait.h"
#include "session/scene_game.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/ui_manager.h"

namespace trellway {
namespace {

using testing::ElementsAre;

class TurnTest : public SessionTest {
 protected:
  static InGameUIOrientationPortrait& Hud() { return *CPanelGameUI::Instance()->varPortrait; }
  // Looks for a text equal to the words, not merely containing them, among the children of the
  // game effect pool.
  static bool ShowsOnBoard(std::string_view words) {
    return std::ranges::any_of(PoolManager::PoolGameEffect()->Group()->GetAllInChildren<Text>(),
                               [words](const Text* text) { return text->GetText() == words; });
  }
};

// Three reds are matched but two are wanted, so two fly. The PreValue count drops to 0 as they are
// thrown, while the real count and the label wait for each landing.
TEST_F(TurnTest, GoalItemsCountWhenTheyLandAndNoMoreFlyThanAreWanted) {
  Play(RedRows().Goal("N1", 2).Goal("N5", 3));
  const InGameUICollectBlock& reds = *Hud().dicCollectObjs.at(CollectBlockType::NormalRed);

  BeginMatch(0);
  RunUntil([] { return Session().throwingCollectItemCount > 0; });
  Wait(0.1);
  EXPECT_EQ(Session().throwingCollectItemCount, 2);
  EXPECT_EQ(Session().countOfEachTargetCountPreValue[CollectBlockType::NormalRed], 0);
  EXPECT_EQ(reds.TextTargetCount->GetText(), "2");

  RunUntil([] { return RedsOpen() < 2; });
  EXPECT_EQ(RedsOpen(), 1) << "items thrown together land one after the other";
  EXPECT_FALSE(reds.ObjCheck->IsActive());

  Settle();
  EXPECT_TRUE(reds.ObjCheck->IsActive());
  // 60 for the match and 4000 for each of the two items that flew.
  EXPECT_EQ(TextOf("TextScore"), "8,060");
  EXPECT_EQ(TextOf("TextMoveCount"), "19");
  EXPECT_EQ(CurrentResult(), PlayResult::None) << "the blue goal is still open";
}

TEST_F(TurnTest, EachGoalShowsWhatThePlayerMustFreeOrBreak) {
  using enum CollectBlockType;
  // Reads the sprite name of the goal's HUD icon. A goal that is not on the HUD makes at() throw,
  // which fails the test.
  const auto iconOf = [](CollectBlockType kind) {
    return std::string(Hud().dicCollectObjs.at(kind)->ImageTarget->sprite.Name());
  };
  // Cakes; more cakes than chocolate bars; chocolate bars.
  for (const auto& [gid, icon] : {std::pair{16, "crunchy_2"}, {20, "crunchy_2"}, {43, "crunchy_3"}}) {
    Game().Play(gid);
    EXPECT_EQ(iconOf(Crunky), icon) << gid;
  }
  for (const int gid : {17, 43, 57}) {  // Mostly red drinks, or as many of each colour.
    Game().Play(gid);
    EXPECT_EQ(iconOf(CarbonatedDrink), "drink_red_3") << gid;
  }

  Play(LevelBuilder({"B Y B O2.3 O2.1 # # # #", "R G R R:RB21:B1 B:B1 B Y B O5"})
           .Mode(GoalTarget::RescueGingerMan)
           .Goal("RB", 1)
           .Goal("O5", 1)
           .Goal("O2", 2));
  EXPECT_EQ(iconOf(Crunky), "crunchy_3");
  EXPECT_EQ(iconOf(RescueGingerMan), "gingerbread_1");
  EXPECT_EQ(iconOf(RescueFriend), "rescue_friend") << "the friend in its bubble, as the board shows it";

  // Drinks in the colour of most of them, or in the colour that the goal names.
  for (const auto& [goal, icon] : {std::pair{"O11", "drink_green_3"}, {"O11.2", "drink_orange_3"}}) {
    // The board has two drinks of colour 4 and one of colour 2. The plain goal takes the majority,
    // green; the goal O11.2 names its own colour and shows orange even though it is the rarer one.
    Play(LevelBuilder({"B Y B O11.4.H1 O11.2.H2 O11.4.H3 # # #", "R G R R B B Y B G"}).Goal(goal, 2));
    EXPECT_EQ(iconOf(CarbonatedDrink), icon) << goal;
  }
}

TEST_F(TurnTest, AGoalItemWithNoFlightObjectCountsAtOnce) {
  Play(RedRows().Goal("O4", 1));
  // Called directly, with no match made: the goal is a single item, so one count has to win the
  // level.
  Session().DecreaseCollectMakeSpecialBlock(CollectBlockType::Crow, {}, 0);
  RunUntil([] { return CurrentResult() == PlayResult::Won; });
}

// The first match jumps from 0 to 60, past 30 and exactly onto 60, so two stars light together.
// The second makes 120, one point short of 121, and the third goes beyond it.
TEST_F(TurnTest, StarsLightAtTheirScoresEvenWhenTheScoreJumps) {
  Play(RedRows().Goal("N5", 3).Stars(30, 60, 121));
  Match(0);
  EXPECT_EQ(Session().StarPoint, 2);
  Match(1);
  EXPECT_EQ(Session().StarPoint, 2);
  Match(2);
  EXPECT_EQ(Session().StarPoint, 3);
}

// Of nine moves, seven are left after two matches and the ad button can be tapped; at six it is
// gone, and the fourth match brings the count to the warning at five.
TEST_F(TurnTest, FiveMovesLeftWarnThePlayerAndBringBackTheAdBomb) {
  Play(RedRows().Goal("N5", 3).Moves(9));
  Match(0);
  Match(1);
  EXPECT_TRUE(Game().CanTap("ButtonAdBooster"));
  Match(2);
  EXPECT_FALSE(Game().CanTap("ButtonAdBooster"));
  // The colour at six moves is kept for comparison with the one after the warning.
  const Color calm = Hud().TextMoveCount->gradient->bottom;
  EXPECT_FALSE(UIManager::Instance()->shakeSelectedBooster);

  BeginMatch(3);
  RunUntil([] { return ShowsOnBoard("5 moves left!"); });
  EXPECT_FALSE(IsBoardReady());
  Settle();
  EXPECT_TRUE(Game().CanTap("ButtonAdBooster"));
  EXPECT_NE(Hud().TextMoveCount->gradient->bottom, calm);
  EXPECT_TRUE(UIManager::Instance()->shakeSelectedBooster);
}

TEST_F(TurnTest, TheAdBombIsGivenOnceAndOnlyForAWholeVideo) {
  Play(RedRows().Goal("N5", 3));
  // False stands for a video that was not watched to its end, so the offer stays open.
  CPanelGameUI::Instance()->OnAdBoosterVideoClosed(false);
  Settle();
  EXPECT_TRUE(Game().CanTap("ButtonAdBooster"));

  CPanelGameUI::Instance()->OnAdBoosterVideoClosed(true);
  Settle();
  // Either direction of line bomb will do, so both are counted.
  EXPECT_EQ(CountChips("H") + CountChips("V"), 1);
  // Even an explicit request must not bring the button back once the bomb has been given.
  CPanelGameUI::Instance()->SetActiveButtonAdBooster(true);
  EXPECT_FALSE(Game().CanTap("ButtonAdBooster"));
}

TEST_F(TurnTest, BoughtItemsHoldTheBoardAndAreCreditedOnceEvenWhenTheLevelIsLeft) {
  Play(RedRows().Goal("N5", 3));
  // The later checks are relative to this stock, so they hold whatever the player starts with.
  const int hammers = Player().BoosterCount[BoosterType::Hammer];
  const auto buyHammers = [] {
    CPanelGameUI::Instance()->ThrowPurchasedBoosterItemEffect(
        SpawnStringEffectType::SuccessBuyMagicHammer, BoosterType::Hammer, 3, ItemEarnedBy::Purchased_with_Coins);
  };

  buyHammers();
  // One second in, the items are still on their way: the board is held and nothing is credited
  // yet.
  Wait(1);
  EXPECT_FALSE(IsBoardReady());
  EXPECT_EQ(Player().BoosterCount[BoosterType::Hammer], hammers);
  Settle();
  EXPECT_EQ(Player().BoosterCount[BoosterType::Hammer], hammers + 3);

  buyHammers();
  // The level is left while the items fly. Their credit must arrive all the same, and once: +6,
  // not +3 or +9.
  Session().OnEventExitYes();
  Settle();
  EXPECT_EQ(Player().BoosterCount[BoosterType::Hammer], hammers + 6);

  Game().Play(1);
  buyHammers();
  // The restart cuts the third purchase short, so the credit has to be in the saved data for the
  // next run to find it.
  Restart();
  OpenLobby();
  EXPECT_EQ(Player().BoosterCount[BoosterType::Hammer], hammers + 9);
}

// All three boosters are switched on, with 2, 1 and 0 in stock. Those in stock lose one each, and
// the empty one stays at 0 instead of going negative. Together with the ad reward, the start has
// 26 moves instead of 20.
TEST_F(TurnTest, HelpsEarnedBeforeTheLevelArePlacedAndPaidFor) {
  OpenLobby();
  Player().runPreBooster = {true, true, true};
  Player().BoosterCount[BoosterType::PrePlusMove] = 2;
  Player().BoosterCount[BoosterType::PreHBomb] = 1;
  Player().BoosterCount[BoosterType::PreSimpleBomb] = 0;
  Player().lastLevelStreakFailCount = 10;
  GameMain::rewardMove3ByADStart = true;

  Play(RedRows().Goal("N5", 3));
  EXPECT_EQ(Session().MoveCount(), 26);
  EXPECT_THAT((std::array{CountChips("H"), CountChips("V"), CountChips("B"), CountChips("W")}),
              ElementsAre(1, 1, 2, 1));
  EXPECT_EQ(Player().BoosterCount[BoosterType::PrePlusMove], 1);
  EXPECT_EQ(Player().BoosterCount[BoosterType::PreHBomb], 0);
  EXPECT_EQ(Player().BoosterCount[BoosterType::PreSimpleBomb], 0);

  // The second start shows that the switches and the ad reward were spent on the first, and that a
  // streak of 11 does not place what 10 did.
  Player().lastLevelStreakFailCount = 11;
  Game().Play(1);
  EXPECT_EQ(Session().MoveCount(), 20);
  EXPECT_EQ(CountChips("H") + CountChips("V") + CountChips("B") + CountChips("W"), 0);
}

TEST_F(TurnTest, AHelpGoesOnTheOnlyFreeChipOrNowhere) {
  OpenLobby();
  Player().runPreBooster = {false, false, true};
  // Two chips are bombs already and two are jailed, which leaves the yellow one at cell 5 as the
  // one place for the area bomb.
  Play(LevelBuilder({"RH GV # R:O1 B:O1 Y"}).Goal("N5", 3));
  EXPECT_EQ(CountChips("B"), 1);
  EXPECT_EQ(Cell(5, 0).chip, "N3B");
}

TEST_F(TurnTest, ABoardWithNoOrdinaryChipTakesNoHelpNotEvenMoves) {
  OpenLobby();
  Player().runPreBooster = {true, false, false};
  Player().BoosterCount[BoosterType::PrePlusMove] = 1;
  // Each of the three chips is a bomb already, so nothing here counts as ordinary.
  Play(LevelBuilder({"RH GV # BB"}).Goal("N5", 3).Moves(10));
  EXPECT_EQ(Session().MoveCount(), 10);
  EXPECT_EQ(Player().BoosterCount[BoosterType::PrePlusMove], 0) << "the booster is spent all the same";
}

TEST_F(TurnTest, AHelpSkipsTheLastOrdinaryChipOfTheBoardWhileThereAreOthers) {
  OpenLobby();
  Player().lastLevelStreakFailCount = 10;
  Play(LevelBuilder({"R GH BV Y"}).Goal("N5", 3));
  // The red at 0 and the yellow at 3 are the ordinary chips. Eight rounds make luck an unlikely
  // explanation: an even draw between the two would pick the red each time once in 256 runs.
  for (int play = 0; play < 8; ++play) {
    SCOPED_TRACE(play);
    EXPECT_EQ(Cell(0, 0).chip, "N0W");
    EXPECT_EQ(CountChips("W"), 1);
    Game().Play(1);
  }
}

TEST_F(TurnTest, AnUnplayableLevelLeavesThePlayerInTheLobbyWithAnAlarm) {
  OpenLobby();
  Game().LoadLevels(RedRows().ColorWeights({}).Json());
  Player().runPreBooster = {true, true, true};
  // The boosters are switched on, so this copy shows that a level that fails to start spends none
  // of them.
  const BoosterCounts stock = Player().BoosterCount;

  for (const int gid : {1, 7}) {  // No colour to draw from; no record at all.
    SCOPED_TRACE(gid);
    if (SceneGame::PrepareLevel(gid)) SceneControlManager::Instance()->LoadScene(SceneType::Game);
    Settle();
    EXPECT_EQ(SceneName(), "Lobby");
    EXPECT_TRUE(Shows("Sorry, Map board data is lost"));
    EXPECT_EQ(Player().BoosterCount, stock);
    OpenLobby();
  }
}

TEST_F(TurnTest, AChipThatGoesInMidFallNoLongerKeepsTheBoardBusy) {
  Play(RedRows().Goal("N1", 9));
  Chip* chip = BoardManager::main->GetSlot(8, 0)->GetChip();
  // Lifted two cells above its slot, the chip starts to fall and is counted in gravity. Its
  // destruction has to give that count back, or the board would stay busy for good.
  chip->Owner()->SetPosition(chip->Owner()->Position() + Vec3{0, 2 * kCellSize, 0});
  Wait(0.1);
  ASSERT_EQ(Session().gravity, 1);
  Destroy(chip->Owner());  // As the chips of a sub-board that is left behind go.
  Settle();
  EXPECT_EQ(Session().gravity, 0);
  EXPECT_TRUE(IsBoardReady());
}

TEST_F(TurnTest, ABoardThatNeverSettlesSaysWhichHoldIsStillTaken) {
  Play(RedRows().Goal("N1", 9));
  // The hold is made to outlast Settle, which then gives up and names it.
  Session().StartRoutine(BusyHold::For(&GameMain::rolling, "candy roll", 1000));
  EXPECT_THAT([&] { Settle(); }, testing::ThrowsMessage<DriverError>(testing::HasSubstr("holds taken: candy roll")));
}

TEST_F(TurnTest, TheHoldsTakenAreNamedHoweverTheyAreHandedOnAndReleased) {
  Play(RedRows().Goal("N1", 9));
  BusyHold roll(&GameMain::rolling, "candy roll");
  BusyHold first(&GameMain::animate, "swap");
  BusyHold second(&GameMain::animate, "swap");
  // The hold moves to handedOn and second is left empty, so animate still stands at 2. Releasing
  // first takes it to 1.
  BusyHold handedOn = std::move(second);
  first.Release();
  EXPECT_EQ(HoldsTaken(), "candy roll, swap");
  EXPECT_EQ(Session().animate, 1);

  // Assigning over a hold releases what it held, so rolling drops to 0, and roll now carries the
  // swap.
  roll = std::move(handedOn);  // The roll's own hold goes.
  EXPECT_EQ(HoldsTaken(), "swap");
  EXPECT_EQ(Session().rolling, 0);
  roll.Release();
  EXPECT_EQ(HoldsTaken(), "none");
  EXPECT_TRUE(Session().CanIWait());
}

}  // namespace
}  // namespace trellway
