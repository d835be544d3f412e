/*
 * Reports the course of a level: its start, its result, what happened on the board and how the
 * player rated it. Small builders assemble the parameter sets that several events share, and the
 * senders add their own values on top. Much of the data is not passed in but read from m_TempBox,
 * which must therefore still describe the level just played when a result is sent. Two of the
 * methods only build parameters and return them to the caller.
 */
#include <algorithm>
#include <cmath>

#include "services/analytics/senders/sender_support.h"
#include "services/analytics/text_table.h"
#include "session/game_fail_result_reason.h"

namespace trellway {

using namespace senders;

namespace {

// The clear events carry exactly this many ITEM_TYPE_USED_ parameters, however many boosters were
// used.
constexpr std::size_t kReportedBoosters = 5;
constexpr double kProgressWithoutGoals = 100;

// Values outside the table count as "NO" in WithCourseOfPlay, so only 0 and 1 need a row.
constexpr TextRow<int> kTutorialAnswers[] = {{0, "N/A"}, {1, "YES"}};
// Here -1 is a quit and 0 is none; any other value falls to "YES-retry" in SendAppEventLevelFail.
constexpr TextRow<int> kQuitAnswers[] = {{-1, "YES"}, {0, "NO"}};
constexpr TextRow<GameFailResultReason> kEndings[] = {{GameFailResultReason::UserManualQuitButton, "Dropped"},
                                                      {GameFailResultReason::Clear, "Cleared"}};
constexpr TextRow<StageClearPopupClosedAction> kClearPopupActions[] = {{StageClearPopupClosedAction::Next, "Next"},
                                                                       {StageClearPopupClosedAction::Invite, "Invite"}};

// Gives the helpers read-only access, so building parameters cannot change the counts of the
// level.
const AppEventTempBox& Box() { return AppEventManager::m_TempBox; }

// Common to cleared and failed levels; ClearParameters and SendAppEventLevelFail each extend it.
Parameters ResultParameters(int gid, int score, int movesLeft) {
  return Parameters()
      .Shared(kTimeStamp, BUFFS_APPLIED, PLAYER_LIFE_REMAINS, PLAYER_UID, NUMBER_OF_ITEMS_USED)
      .OfLevel(gid, kLevelKind)
      .Set("GAME_RESULT_SCORE", score)
      .Set("NUMBER_OF_MOVES_LEFT", movesLeft);
}

// The previous play count and stars come from the box, which has to hold the record from before
// this clear, or the event would compare the result with itself.
Parameters ClearParameters(int gid, int stars, int score, int movesLeft) {
  Parameters parameters = ResultParameters(gid, score, movesLeft);
  const std::vector<BoosterType>& used = Box().listUsedBoosterOrder;
  // Fills the slots in order of use. With two boosters used, slots 1 and 2 hold them and 3 to 5
  // get the name of NONE; a sixth booster is left out. The size check keeps the index inside the
  // list.
  for (std::size_t i = 0; i < kReportedBoosters; ++i) {
    parameters.Set("ITEM_TYPE_USED_" + std::to_string(i + 1),
                   Common::GetBoosterName(i < used.size() ? used[i] : BoosterType::NONE));
  }
  return parameters.Shared(PREVIOUSLY_FAIL_COUNT)
      .OfLevel(gid, IS_FIRST_CLEAR)
      .Set("GAME_RESULT_NUMBER_OF_STARS", stars)
      .Set("PREVIOUSLY_PLAYED_COUNT", Box().prevGamePlayCount)
      .Set("PREVIOUS_RECORD_NUMBER_OF_STARS", Box().prevGameStar);
}

// Takes the parameters by value and returns them extended, so it can wrap either a clear or a fail
// set.
Parameters WithCourseOfPlay(Parameters parameters) {
  const double seconds = TotalSeconds(Clock::Now() - Box().dateTimeGameStart);
  // Rounded to whole seconds, so 61.5 becomes 62. A device clock set back during play would make
  // the span negative, which is why it is held at 0 or above.
  return parameters.Set("PLAYTIME_IN_SECONDS", std::max(0, static_cast<int>(std::round(seconds))))
      .Set("AREA_TUTORIAL", TextFor(Box().didAreaTutorialPlay, kTutorialAnswers, "NO"));
}

Parameters BoardParameters(int gid, bool cleared) {
  return Parameters()
      .Shared(kTimeStamp, BUFFS_APPLIED, PLAYER_UID, NUMBER_OF_ITEMS_USED)
      .OfLevel(gid, kLevelKind, IS_THIS_LEVEL_EVER_CLEARED)
      .Set("DID_CLEAR", cleared);
}

Parameters RatingParameters(int gid, int stars) {
  return Parameters()
      .Shared(PLAYER_UID, DID_PLAYER_EVER_PAY, PLAYER_DAYS_SINCE_INSTALL, PREVIOUSLY_FAIL_COUNT)
      .OfLevel(gid, kLevelNumber)
      .Set("HOW_MANY_STARS", stars);
}

}  // namespace

// The earlier counts and records are supplied by the caller here, whereas the clear events read
// theirs from m_TempBox.
void AppEventManager::SendAppEventLevelStart(int gid, int prevPlayCount, int prevClearCount, int prevFailCount,
                                             int prevStar, int prevHighScore, int partyTimeOn) {
  SendAppEvent("LEVEL_STARTED_M", kNoValue,
               Parameters()
                   .Shared(kTimeStamp, PLATFORM, PLAYER_LIFE_REMAINS, PLAYER_UID, PLAYER_DAYS_SINCE_INSTALL,
                           BUFFS_APPLIED, PLAYER_COIN_BALANCE_BEFORE_EVENT)
                   .OfLevel(gid, kLevelKind)
                   .Set("PREVIOUSLY_PLAYED_COUNT", prevPlayCount)
                   .Set("PREVIOUSLY_CLEARED_COUNT", prevClearCount)
                   .Set("PREVIOUSLY_FAIL_COUNT", prevFailCount)
                   .Set("PREVIOUS_RECORD_NUMBER_OF_STARS", prevStar)
                   .Set("PREVIOUS_RECORD_HIGH_SCORE", prevHighScore)
                   .Set("IS_WINNING_STREAK_EVENT_ON", partyTimeOn));
}

// Sends the stars as the event value and adds the playtime; SendAppEventLevelClearScore sends the
// same base set with the score as value and no playtime.
void AppEventManager::SendAppEventLevelClear(int gid, int getStarCount, int getScore, int remainMoveCount) {
  SendAppEvent("LEVEL_CLEARED_M", getStarCount,
               WithCourseOfPlay(ClearParameters(gid, getStarCount, getScore, remainMoveCount)));
}

void AppEventManager::SendAppEventLevelClearScore(int gid, int getStarCount, int getScore, int remainMoveCount) {
  // Must be the best score from before this clear. A best of 0 means there is nothing to beat and
  // gives "N/A". The comparison is strict: with a best of 1000, a score of 1000 is not a high
  // score but 1001 is.
  const int best = Box().prevGameBestScore;
  SendAppEvent("LEVEL_CLEAR_SCORE_M", getScore,
               ClearParameters(gid, getStarCount, getScore, remainMoveCount)
                   .Set("IS_HIGH_SCORE", best == 0 ? "N/A" : Common::GetYesOrNo(best < getScore)));
}

void AppEventManager::SendAppEventPopupLevelCleared() {
  const StageClearPopupClosedAction action = Box().stageClearedPopupClosedAction;
  // Without a recorded action there is nothing to report. Any action other than None, Next and
  // Invite is sent as "X".
  if (action == StageClearPopupClosedAction::None) return;
  SendAppEvent("POPUP_LEVEL_CLEARED", 0,
               Parameters()
                   .Set("PLAYER_ACTION", TextFor(action, kClearPopupActions, "X"))
                   .Set("PREVIOUSLY_PLAYED_COUNT", Box().prevGamePlayCount));
}

void AppEventManager::SendAppEventLevelFail(int gid, int /*getStarCount*/, int getScore, int remainMoveCount,
                                            GoalsLeft countOfEachTargetRemainCount) {
  // Adds up what remains of all targets; it is compared with the total number to collect, so both
  // must count the same things.
  const int left = Sum(countOfEachTargetRemainCount);
  const int total = Box().totalCollectCount;
  // The value is the share of the goal reached: with 20 to collect and 5 left it is 0.75. The cast
  // prevents integer division, which would turn 5 / 20 into 0, and the check on the total prevents
  // division by zero.
  SendAppEvent("LEVEL_FAILED_M", total > 0 ? 1 - static_cast<double>(left) / total : kProgressWithoutGoals,
               WithCourseOfPlay(ResultParameters(gid, getScore, remainMoveCount))
                   .Set("LEVEL_OBJECTIVE_LEFT", left)
                   .Set("DID_PLAYER_QUIT", TextFor(Box().didPlayerQuit, kQuitAnswers, "YES-retry")));
}

void AppEventManager::SendAppEventLevelResetWithoutUsingMove(int gid) {
  SendAppEvent("LEVEL_RESET_WITHOUT_USING_MOVE_M", kNoValue,
               Parameters()
                   .Shared(PLATFORM, PLAYER_LIFE_REMAINS, DID_PLAYER_EVER_PAY, PLAYER_DAYS_SINCE_INSTALL,
                           PLAYER_DAYS_SINCE_LAST_SESSION_END, PLAYER_LOGGED_IN_AS, PLAYER_COIN_BALANCE_BEFORE_EVENT)
                   .OfLevel(gid, kLevelNumber, LEVEL_GAME_MODE));
}

void AppEventManager::SendAppEventFirstTimeLevelFailed(int gid) {
  // Done before the parameters are collected, so the box already holds the mark when the event is
  // built.
  m_TempBox->MarkFirstLevelFail();
  // The event value is the level itself, not a count.
  SendAppEvent("FIRST_TIME_LEVEL_FAILED_M", gid,
               Parameters()
                   .Shared(PLAYER_LOGGED_IN_AS, PLAYER_DAYS_SINCE_INSTALL, PLAYER_DAYS_SINCE_LAST_LOGIN,
                           PLAYER_LEVEL_HIGHEST_PLAYABLE, DID_PLAYER_EVER_PAY, IS_FIRST_SESSION,
                           SESSION_TIME_IN_SECONDS, SESSION_COUNT_PLAY)
                   .OfLevel(gid, kLevelNumber));
}

void AppEventManager::SendAppEventMISCUnMatchedMove(GameFailResultReason resultReason, int gid) {
  const int count = Box().GameUnMatchedMoveBlockCount;
  // A level without unmatched moves sends no event, so averages of this event cover only levels
  // that had at least one.
  if (count == 0) return;
  SendAppEvent("MISC_PERFORM_UNMATCHED_MOVE_M", count,
               Parameters()
                   .Shared(kProgress, kSpending, PLAYER_UID, PLAYER_DAYS_SINCE_INSTALL, PLAYER_DAYS_SINCE_LAST_LOGIN)
                   .OfLevel(gid, kLevelNumber)
                   .Set("HOW_MANY_TIMES", count)
                   .Set("FINISHED_LEVEL_AS", TextFor(resultReason, kEndings, "Failed"))
                   .Set("USED_HOW_MANY_MOVES", Box().UsedMoveCount));
}

// Sends the count both as event value and as HOW_MANY_TIMES. A count of 0 is sent too, unlike in
// SendAppEventMISCUnMatchedMove.
void AppEventManager::SendAppEventShuffleOccurred(int gid, bool isClearStage, int shuffleCount) {
  SendAppEvent("MISC_SHUFFLE_OCCURRED_M", shuffleCount,
               BoardParameters(gid, isClearStage).Set("HOW_MANY_TIMES", shuffleCount));
}

// Covers the players who answered, with 1 for good and 0 for bad;
// SendAppEventLevelRatingConversionRate covers whether they answered at all.
void AppEventManager::SendAppEventLevelRatingAnswer(int gid, bool isGood, int getStar) {
  SendAppEvent("LEVEL_RATING_ANSWER_M", isGood ? 1 : 0,
               RatingParameters(gid, getStar).Set("WHAT_BUTTON_CLICKED", isGood ? "GOOD" : "BAD"));
}

void AppEventManager::SendAppEventLevelRatingConversionRate(int gid, bool isRespond, int getStar) {
  SendAppEvent("LEVEL_RATING_CONVERSION_RATE_M", isRespond ? 1 : 0,
               RatingParameters(gid, getStar).Set("DID_PLAYER_RESPOND", isRespond));
}

// Sends nothing itself: it returns the board parameters, and the caller decides what to do with
// them.
AppEventParameters AppEventManager::SendAppEventCreateSpecialBlock(int gid, bool isClearStage) {
  return BoardParameters(gid, isClearStage);
}

// Also only returns parameters. Apart from the shared ones everything comes from the report, so
// its result does not depend on what m_TempBox holds for the level.
AppEventParameters AppEventManager::SendAppEventGameComplete(const GameCompleteReport& report) {
  return Parameters()
      .Shared(PLAYER_UID, PLATFORM, VERSION_MOBILE_CLIENT, DEVICE_ID)
      .Set("PAID_BEFORE_LEVEL", report.paidBefore)
      .Set("PAID_DURING_LEVEL", report.paidDuring)
      .Set("LEVEL_NUMBER", report.gid)
      .Set("INITIAL_COIN", report.initialCoin)
      .Set("INITIAL_MOVE_COUNT", report.initialMoveCount)
      .Set("LEVEL_CLEARED", report.isLevelCleared)
      .Set("SHOP_ENTERED", report.hadEnteredShop)
      .Set("PURCHASE_MOVE_COIN", report.purchaseMoveCoin)
      .Set("PURCHASE_MOVE_AD", report.purchaseMoveAD)
      .Set("IAP_COUNT", report.iapCount)
      .Set("IAP_AMOUNT", report.iapAmount)
      .Set("COIN_PRODUCT_COUNT", report.coinProductPurchaseCount)
      .Set("USED_BOOSTER_COUNT", report.usedBoosterCount)
      .Set("LEFT_MOVE_COUNT", report.leftMoveCount)
      .Set("LEFT_GOAL_LIST", report.leftLevelGoalCount)
      .Set("STAR_COUNT", report.starCount);
}

}  // namespace trellway
