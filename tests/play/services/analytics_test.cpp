/*
 * Plays short levels and moves the clock to check which analytics events are sent, in what order
 * and with which parameters. TakeEvents hands over what has gathered so far, so tests call it
 * before the step of interest to leave out earlier events. ElementsAre demands the exact list,
 * while Contains allows others around the one looked for. Some tests restart the game to see what
 * the save carries over.
 */
#include <limits>

#include "data/player_data_manager.h"
#include "editor/map_tool_manager.h"
#include "platform/preferences.h"
#include "play/services/services_test.h"
#include "services/analytics/analytics_local_data_manager.h"
#include "services/analytics/app_event_common_parameters.h"
#include "services/analytics/app_event_parameters.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsTest : public ServicesTest {
 protected:
  // Nothing falls, and the blues keep a move on the board.
  static LevelBuilder Reds(int goal, int moves) { return LevelBuilder({"RRGR#BBYB"}).Goal("N1", goal).Moves(moves); }
  // Turns R R G R into R R R G, so each call takes exactly three reds and uses one move.
  void Match() { Swap({3, 0}, {2, 0}); }
  void Begin(const LevelBuilder& level) {
    OpenLobby();
    TakeEvents();
    Play(level);
  }
};

TEST_F(AnalyticsTest, AWonLevelSendsItsEventsInOrder) {
  Begin(Reds(3, 5));
  Swap({7, 0}, {6, 0});  // Matches nothing.
  Match();
  Tap("ButtonClose");

  const auto events = TakeEvents();
  ASSERT_THAT(NamesOf(events), ElementsAre("LEVEL_STARTED_M", "TIME_SPENT_M_2", "LEVEL_CLEARED_M",
                                           "LEVEL_CLEAR_SCORE_M", "MISC_PERFORM_UNMATCHED_MOVE_M",
                                           "MISC_SHUFFLE_OCCURRED_M", "POPUP_LEVEL_CLEARED", "TIME_SPENT_M_2"));
  // The time spent in the lobby is sent as the level starts, and the time in the game once the
  // result popup is closed, which makes it the last event.
  ExpectParams(events[1], {{"WHERE", "Lobby"}});
  // Four of five moves are left after two swaps, as the one that matched nothing was free.
  ExpectParams(events[2], {{"LEVEL_NUMBER", 1},
                           {"IS_FIRST_CLEAR", "YES"},
                           {"NUMBER_OF_MOVES_LEFT", 4},
                           {"ITEM_TYPE_USED_1", "NONE"},
                           {"VERSION_MOBILE_CLIENT", "1.0"}});
  ExpectParams(events[4], {{"HOW_MANY_TIMES", 1}, {"USED_HOW_MANY_MOVES", 1}, {"FINISHED_LEVEL_AS", "Cleared"}});
  ExpectParams(events[6], {{"PLAYER_ACTION", "X"}});
  ExpectParams(events[7], {{"WHERE", "In-game"}});
}

TEST_F(AnalyticsTest, ALossReportsItsProgressAndOnlyTheFirstEverIsSingledOut) {
  for (const int firstLossEvents : {1, 0}) {
    Begin(Reds(12, 1));
    Match();
    TakeEvents();
    Tap("ButtonClose");
    const auto events = TakeEvents();
    ASSERT_EQ(events.at(0).name, "LEVEL_FAILED_M");
    // Three of the twelve reds were taken: 3 / 12 = 0.25, with 9 left.
    EXPECT_EQ(events[0].value, 0.25);
    ExpectParams(events[0], {{"LEVEL_OBJECTIVE_LEFT", 9}, {"DID_PLAYER_QUIT", "NO"}});
    EXPECT_THAT(NamesOf(events), testing::Contains("FIRST_TIME_LEVEL_FAILED_M").Times(firstLossEvents));
    Restart();
  }
  // The streak counts both losses although the game was restarted between them, so it comes from
  // the save.
  EXPECT_EQ(Prefs().GetInt("CountFailStreak"), 2);
}

TEST_F(AnalyticsTest, MovesBoughtAtGameOverAreReportedAsAPackCoinsAndAnItem) {
  Begin(Reds(12, 1));
  PlayerDataManager::Instance()->SetCoin(30);
  Match();
  TakeEvents();
  Tap("ButtonOK");
  const auto events = TakeEvents();
  ASSERT_THAT(NamesOf(events), ElementsAre("MOVE_PACK_PURCHASED_M", "COIN_CONSUMED_M", "ITEM_INGAME_USED_M"));
  // The balance afterwards is compared with the player's coins at this point, so the test does not
  // depend on the price of the pack.
  ExpectParams(events[0], {{"PLAYER_COIN_BALANCE_BEFORE_EVENT", 30},
                           {"PLAYER_COIN_BALANCE_AFTER_EVENT", PlayerDataManager::Instance()->Coin},
                           {"PURCHASE_COUNT_INCLUDING_THIS", 1},
                           {"COUNT_ALREADY_SPENT_INGAME_ITEM", 0},
                           {"THROUGH_WHERE", "Game Over Screen - Normal"}});
  ExpectParams(events[1], {{"SPECIFIC_TYPE", "Move+ Pack : 5 Moves (6)"}, {"CATEGORY", "Move+"}});
}

TEST_F(AnalyticsTest, ALongPauseAndANewDayAreReported) {
  OpenLobby();
  TakeEvents();
  Game().Pause(1min);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  // 150 minutes are two and a half hours, reported as 2. The pause of one minute was too short to
  // count as a new session.
  Game().Pause(150min);
  const auto events = TakeEvents();
  ASSERT_THAT(NamesOf(events), ElementsAre("PLAYER_SESSION_START_M", "SEGMENT_UA_SOURCE_M"));
  ExpectParams(events[0], {{"PLAYER_HOURS_SINCE_LAST_SESSION_END", 2}, {"SESSION_STARTED_AS", "Resumed"}});

  options.now = Clock::UtcNow() + 24h;
  Restart().Settle();
  EXPECT_THAT(NamesOf(TakeEvents()), testing::Contains("DAILY_PLAYER_STATUS_M_2").Times(1));
}

TEST_F(AnalyticsTest, ANewDayIsReportedPastTheYear2038) {
  options.now = ParseIso8601("2038-03-01T12:00");
  OpenLobby();
  TakeEvents();
  options.now = Clock::UtcNow() + 24h;
  Restart().Settle();
  EXPECT_THAT(NamesOf(TakeEvents()), testing::Contains("DAILY_PLAYER_STATUS_M_2").Times(1));
  // Seconds since 1970 outgrow a signed 32-bit integer in January 2038. The value has to be kept
  // and read with 64 bits, or a login in March 2038 would be stored wrongly.
  EXPECT_GT(Prefs().GetInt64("LastLoginTime"), std::numeric_limits<int>::max());
}

TEST_F(AnalyticsTest, NothingIsSentWhileTheEditorRuns) {
  Begin(Reds(3, 5));
  TakeEvents();
  // Set after the level has begun, so the match still wins and opens the usual popup; only the
  // events are held back.
  MapToolManager::IsMapTool = true;
  Match();
  EXPECT_THAT(OpenPopupNames(), ElementsAre("PopupGameClearNew"));
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(AnalyticsTest, SharedParametersFollowTheClockAndTheSave) {
  using namespace AppEventCommonParam;
  options.now = ParseIso8601("2026-06-15T00:47");
  OpenLobby();
  auto* player = PlayerDataManager::Instance();
  player->PayCount = 3;
  player->PayTotalDollar = 10;
  player->CurrentLevelNo = 12;
  // Two hours before 00:47 is 22:47 on the day before. That gives the install date 20260614 and
  // one day since install, because calendar days are counted and not spans of 24 hours.
  Prefs().SetInt("WDate", Utils::ConvertToTimestamp(Clock::UtcNow() - 2h));
  Events().startTimeAfterLogin = Utils::ConvertToTimestamp(Clock::UtcNow()) - 95;

  AppEventParameters shared;
  shared
      .Shared(TIME_STAMP_DAY, TIME_STAMP_TIME_IN_A_DAY, PLAYER_AVERAGE_PRICE_PER_PURCHASE, PLAYER_DAYS_SINCE_INSTALL,
              PLAYER_DATE_OF_INSTALL, SESSION_TIME_IN_SECONDS)
      .OfLevel(11, IS_THIS_LEVEL_EVER_CLEARED);
  // Several values are rounded: 00:47 goes down to 00:30, 10 dollars over 3 payments become 3.3,
  // and 95 seconds are reported as 100. Level 11 counts as cleared because the player is at level
  // 12.
  ExpectParams({.params = shared.values}, {{"TIME_STAMP_DAY", "MON"},
                                           {"TIME_STAMP_TIME_IN_A_DAY", "00:30"},
                                           {"PLAYER_AVERAGE_PRICE_PER_PURCHASE", 3.3},
                                           {"PLAYER_DAYS_SINCE_INSTALL", 1},
                                           {"PLAYER_DATE_OF_INSTALL", "20260614"},
                                           {"SESSION_TIME_IN_SECONDS", 100},
                                           {"IS_THIS_LEVEL_EVER_CLEARED", "YES"}});
  // The names encode text: an underscore stands for a space, x between double underscores for a
  // colon, and z between underscores for a plus sign. The final underscore here is followed by the
  // level number.
  EXPECT_EQ(AppEventManager::GetLogTypeString("Auto_Popup__x__Cleared_Level_"), "Auto Popup : Cleared Level 11");
  EXPECT_EQ(AppEventManager::GetLogTypeString("Free__z_5_Moves"), "Free +5 Moves");
  EXPECT_FALSE(AppEventCommonParameters::IsDifferentDay(Clock::Now() + 48h));
}

TEST_F(AnalyticsTest, DamagedCountersCountAsAbsent) {
  options.prefs = {{"Analytics", R"({"successiveWinCount":"many)"}};
  OpenLobby();
  auto* counters = AnalyticsLocalDataManager::Instance();
  // The stored text cannot be parsed, so the counter starts from 0 and this makes it 1. Saving
  // then replaces the damaged text as a whole.
  ++counters->Data.successiveWinCount;
  counters->Save();
  Wait(0.1);
  EXPECT_EQ(Prefs().GetString("Analytics"), R"({"successiveWinCount":1})");
}

}  // namespace
}  // namespace trellway
