/*
 * Loses levels in different ways and checks the recorded reason, the popups, the loss streak and
 * what a continue, a retry or a quit leaves behind. Most boards are RedRows, where one match of
 * three reds scores 60 points and, with Moves(1), ends the round. Match runs on until the game has
 * settled, while BeginMatch with RunUntil stops in the middle of the turn, so that a key or tap
 * can arrive while items fly or bombs are being placed.
 */
#include "data/server_data_table.h"
#include "platform/preferences.h"
#include "play/session/session_test.h"

namespace trellway {
namespace {

using testing::ElementsAre;

using LoseTest = SessionTest;

// One match gives 60 points and three reds. Against a first star at 61 that is a loss on points;
// with all three stars reached by 60 the reason becomes MissionFailed. A goal of four reds ends
// one short. For the blue goal nothing is collected, so no item points are added to the 60.
TEST_F(LoseTest, OutOfMovesTheReasonAndThePopupFollowTheScoreAndTheGoals) {
  const struct {
    LevelBuilder level;
    GameFailResultReason reason;
    std::string popup;
  } cases[] = {
      {RedRows().Stars(61, 100, 200), GameFailResultReason::ScoreNoStar, "PopupGameOver"},
      {RedRows().Stars(20, 40, 60), GameFailResultReason::MissionFailed, "PopupGameOver"},
      {RedRows().Goal("N1", 4), GameFailResultReason::MissionFailed, "PopupGameOver"},
      {RedRows().Goal("N5", 2), GameFailResultReason::ScoreNoStar, "PopupGameOverCollectInfo"},
  };
  // The binding copies each case out of the const array, so Gid and Moves can be chained on a copy
  // that is not const.
  for (auto [level, reason, popup] : cases) {
    SCOPED_TRACE(level.LevelRecord().collect_data);
    Play(level.Gid(5).Moves(1));
    Match(0);
    EXPECT_EQ(CurrentResult(), PlayResult::Lost);
    EXPECT_EQ(Session().failReason, reason);
    EXPECT_THAT(OpenPopupNames(), ElementsAre(popup));
  }
}

TEST_F(LoseTest, ALossOnPointsAloneShowsThePointsAgainstTheFirstStar) {
  Play(RedRows().Stars(61, 100, 200).Moves(1));
  Match(0);
  ASSERT_THAT(OpenPopupNames(), ElementsAre("PopupGameOver"));
  EXPECT_EQ(TextOf("TextMissed"), "<color=#ff0000ff>60 </color>/61");
}

// The streak after the loss decides the help: 2 brings nothing, 3 and 5 bring two area bombs, and
// 6 adds two line bombs. Level 2 is not the player's current one, so its streak stays at 7 and no
// bombs come.
TEST_F(LoseTest, AStreakOnTheCurrentLevelPutsBombsOnTheLostBoard) {
  const struct {
    int gid, streakBefore, streakAfter, areaBombs, lineBombs;
  } cases[] = {{1, 1, 2, 0, 0}, {1, 2, 3, 2, 0}, {1, 4, 5, 2, 0}, {1, 5, 6, 2, 2}, {2, 7, 7, 0, 0}};

  OpenLobby();
  for (const auto& each : cases) {
    SCOPED_TRACE(each.streakBefore);
    Player().SetLevelStreakFailCount(each.streakBefore);
    Play(RedRows().Gid(each.gid).Goal("N5", 3).Moves(1));
    Match(0);
    EXPECT_EQ(Prefs().GetInt("lastLevelStreakFailCount"), each.streakAfter);
    EXPECT_EQ(CountChips("B"), each.areaBombs);
    EXPECT_EQ(CountChips("H") + CountChips("V"), each.lineBombs);
  }
}

TEST_F(LoseTest, TheBackKeyIsNotTakenWhileTheHelpBombsAreBeingPlaced) {
  OpenLobby();
  Player().SetLevelStreakFailCount(2);
  Play(RedRows().Goal("N5", 3).Moves(1));
  Player().SetCoin(10);
  BeginMatch(0);
  // The flag is up while the bombs are placed. The key has to arrive within that stretch, which is
  // why the match is begun but not settled.
  RunUntil([] { return Session().isRecvLevelFailBonus; });
  Game().PressKey(Key::Escape);
  RunUntil([] { return !Session().isRecvLevelFailBonus; });
  Settle();
  ASSERT_THAT(OpenPopupNames(), ElementsAre("PopupGameOverCollectInfo"));

  // The ten coins set above pay for this continue, which hands out five moves.
  Tap("ButtonOK");
  EXPECT_THAT(OpenPopupNames(), ElementsAre());
  EXPECT_TRUE(IsBoardReady());
  EXPECT_EQ(Session().MoveCount(), 5);
}

TEST_F(LoseTest, AQuitQuestionAskedDuringTheLastMoveGivesWayToTheGameOver) {
  Play(RedRows().Goal("N1", 6).Moves(1));
  BeginMatch(0);
  // With the last move spent but its items still in the air, the result is not yet known, so the
  // quit popup may still open.
  RunUntil([] { return Session().throwingCollectItemCount > 0; });
  Game().PressKey(Key::Escape);
  ASSERT_THAT(OpenPopupNames(), ElementsAre("PopupGameQuit"));
  RunUntil([] { return Session().isGameResult; });
  Settle();
  EXPECT_EQ(CurrentResult(), PlayResult::Lost);
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupGameOverCollectInfo"));

  Tap("ButtonClose");
  EXPECT_EQ(SceneName(), "Lobby");
  // The popup that gave way adds no second loss.
  EXPECT_EQ(Player().lastLevelStreakFailCount, 1);
}

TEST_F(LoseTest, NoQuitQuestionIsAskedWhileTheHelpBombsAreBeingPlaced) {
  OpenLobby();
  Player().SetLevelStreakFailCount(2);
  Play(RedRows().Goal("N5", 3).Moves(1));
  BeginMatch(0);
  RunUntil([] { return Session().isRecvLevelFailBonus; });
  Game().Tap("ButtonOption");
  // This wait must stay shorter than the placing of the bombs, or the tap on ButtonQuit would come
  // too late to test anything.
  Wait(0.3);  // The popup grows in.
  Game().Tap("ButtonQuit");
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupSetting"));
  RunUntil([] { return !Session().isRecvLevelFailBonus; });
  Settle();
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupSetting", "PopupGameOverCollectInfo"));
}

TEST_F(LoseTest, ALossBeforeTheStartMessageHasGoneLeavesItToFinishItsWork) {
  // Two reds, two greens, one blue and one yellow: no colour has the three chips a match needs, so
  // the level is lost without a swap.
  Play(LevelBuilder({"RGB", "GRY"}));  // No arrangement of it has a move.
  ASSERT_EQ(Session().failReason, GameFailResultReason::ShuffleLimit);
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupGameMessageStart", "PopupGameOver"));
}

TEST_F(LoseTest, TheCoinPackSlidesInUnderTheOpeningPopupAndNeverOverItsContinueButton) {
  Play(RedRows().Goal("N1", 6).Moves(1));
  Player().SetCoin(10);
  BeginMatch(0);
  // Gives nothing while no widget of that name is visible; if several share it, the last one in
  // the list counts.
  const auto rectOf = [](std::string_view name) {
    std::optional<Rect> rect;
    for (const WidgetView& widget : VisibleWidgets()) {
      if (widget.name == name) rect = widget.rect;
    }
    return rect;
  };
  Vec2 both;
  // Checks again and again during the slide until the two rectangles share an area. With the
  // button at x 0 to 10 and the pack at 6 to 20, the overlap is 6 to 10 and its centre 8.
  // Rectangles that are apart give a minimum above the maximum and fail the comparison.
  ASSERT_TRUE(Game().WaitUntil([&] {
    const auto button = rectOf("ButtonOK");
    const auto pack = rectOf("ButtonBuyBundle");
    if (!button || !pack) return false;
    const Rect overlap{glm::max(button->min, pack->min), glm::min(button->max, pack->max)};
    both = (overlap.min + overlap.max) / 2.0;
    return overlap.min.x < overlap.max.x && overlap.min.y < overlap.max.y;
  }));
  Game().Click(both);
  Settle();
  // The click landed on a point that both cover. Nine coins gone and no popup left show that the
  // continue button took it.
  EXPECT_EQ(Player().Coin, 1);
  EXPECT_THAT(OpenPopupNames(), testing::IsEmpty());
}

TEST_F(LoseTest, AContinueForCoinsPlaysOnToTheWin) {
  Play(RedRows().Goal("N1", 6).Moves(1));
  Player().SetCoin(10);
  Match(0);
  Tap("ButtonOK");
  EXPECT_EQ(Player().Coin, 1);
  EXPECT_EQ(Session().MoveCount(), 5);
  EXPECT_TRUE(IsBoardReady());

  // The first row gave three of the six reds, and this one gives the rest.
  Match(1);
  EXPECT_EQ(CurrentResult(), PlayResult::Won);
  EXPECT_EQ(Player().lastLevelStreakFailCount, 0);
}

TEST_F(LoseTest, DecliningTheContinueCountsALossAndGoesToTheLobby) {
  Play(RedRows().Goal("N1", 6).Moves(1));
  Match(0);
  Tap("ButtonClose");
  EXPECT_EQ(SceneName(), "Lobby");
  EXPECT_EQ(Player().CurrentLevelNo, 1);
  EXPECT_EQ(Player().lastLevelStreakFailCount, 1);
  EXPECT_EQ(Prefs().GetInt("CountFailStreak"), 1);
}

TEST_F(LoseTest, ARetryStartsAfreshAndNeitherItNorAQuitIsALoss) {
  Play(RedRows().Goal("N1", 6));
  ServerDataTable::Instance()->TutorialOpenLevel = {};
  // The board is copied before the swap, as the retry has to bring back exactly this layout.
  const auto freshBoard = Board();
  BeginMatch(0);
  RunUntil([] { return Session().throwingCollectItemCount > 0; });
  // The retry comes while reds are in flight. If they still counted on landing, fewer than six
  // would be open below.
  Session().OnEventGameRetry();
  Settle();
  EXPECT_EQ(Board(), freshBoard);
  EXPECT_EQ(RedsOpen(), 6);
  EXPECT_EQ(TextOf("TextMoveCount"), "20");
  EXPECT_EQ(TextOf("TextScore"), "0");

  Match(0);
  EXPECT_EQ(RedsOpen(), 3);
  Game().PressKey(Key::Escape);
  Settle();
  ASSERT_THAT(OpenPopupNames(), ElementsAre("PopupGameQuit"));
  Tap("ButtonOK");
  EXPECT_EQ(SceneName(), "Lobby");
  EXPECT_EQ(Player().lastLevelStreakFailCount, 0);
  EXPECT_EQ(Prefs().GetInt("CountFailStreak"), 0);
}

}  // namespace
}  // namespace trellway
