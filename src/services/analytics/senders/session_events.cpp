/*
 * Builds and sends the events about a player's session: its start, the time spent in a scene,
 * daily status, update prompts and attempts to quit. Each sender takes a fresh parameter set,
 * often from one of the local helpers, chains its own values onto it and passes it to SendAppEvent
 * with an event name and a number or kNoValue. State between calls lives in m_TempBox, which holds
 * the start of the current stay and the flags of the update popup. The time and shortcut senders
 * can return without sending.
 */
#include "data/player_data_manager.h"
#include "services/analytics/senders/sender_support.h"
#include "services/analytics/text_table.h"
#include "services/global_setting.h"

namespace trellway {

using namespace senders;

namespace {

// A longer stay is taken for a device left lying.
constexpr int kLongestStaySeconds = 599;
// Stands in for a ratio that would divide by zero. It ranks below the result of an account younger
// than 1000 days with at least one ad: 999 days and 1 ad give -999.
constexpr int kLoyaltyWithoutAds = -1000;

// Codes start at 1, so 0 or 4 finds no row.
constexpr TextRow<int> kShortcutNames[] = {{1, "Play Now"}, {2, "Message Center"}, {3, "Star Ranking"}};

// Ads a day; for a player who watches fewer, minus the days between two ads.
int AdsLoyalty(int days, int ads) {
  // Tested first because the ratio below would divide by zero days: on day 0 with 5 ads, 0 < 5
  // would choose 5 / 0.
  if (days == 0) return 0;
  if (ads == 0) return kLoyaltyWithoutAds;
  // Whole-number division drops the fraction: 10 days with 25 ads give 2, and 10 days with 4 ads
  // give -2. Equal counts take the second branch and give -1.
  return days < ads ? ads / days : -(days / ads);
}

Parameters BrowsingParameters() {
  return Parameters().Shared(PLAYER_UID, PLAYER_STAGE_HIGHEST_PLAYABLE, SESSION_TIME_IN_SECONDS, SESSION_COUNT_PLAY,
                             SESSION_COUNT_FAIL, PLAYER_LIFE_REMAINS);
}

// Shared by both quit events, so that the back button and the answer to the popup can be compared
// on the same fields.
Parameters QuitParameters() {
  return Parameters().Shared(kAccount, kProgress, kSpending, kTimeStamp, PLAYER_DAYS_SINCE_INSTALL,
                             PLAYER_HOURS_SINCE_LAST_SESSION_END, DID_PLAYER_EVER_PAY, SESSION_TIME_IN_MINUTES,
                             SESSION_COUNT_PLAY);
}

// The base of five senders here; a key added to it reaches all five events.
Parameters PlayerParameters() { return Parameters().Shared(kAccount, kProgress, PLATFORM, DID_PLAYER_EVER_PAY); }

}  // namespace

void AppEventManager::SendAppEventDailyPlayerStatus() {
  SendAppEvent(
      "DAILY_PLAYER_STATUS_M_2", PlayerDataManager::Instance()->Coin,
      PlayerParameters()
          .Shared(kSpending, PLAYER_COIN_BALANCE_BEFORE_EVENT, PLAYER_AVERAGE_PRICE_PER_PURCHASE)
          .Shared(PLAYER_DATE_OF_INSTALL, PLAYER_DAYS_SINCE_INSTALL, PLAYER_DAYS_SINCE_LAST_PURCHASE,
                  PLAYER_DAYS_SINCE_LAST_SESSION_END)
          .Shared(PLAYER_ITEM_REMAINS_MAGICHAMMER, PLAYER_ITEM_REMAINS_CANDYCRANE, PLAYER_ITEM_REMAINS_CANDYBOMB)
          .Shared(PLAYER_NUMBER_OF_GAME_FRIENDS, PLAYER_RESOURCE_REMAINS_WATER, PLAYER_RESOURCE_REMAINS_STARCANDY));
}

void AppEventManager::SendAppEventPlayerSessionStart(int durationHour, SessionStartedAs sessionStartedAs) {
  // Read once, so that the total and the loyalty derived from it agree within the event.
  const int ads = PlayerDataManager::Instance()->adsCount;
  SendAppEvent(
      "PLAYER_SESSION_START_M", kNoValue,
      PlayerParameters()
          .Shared(kSpending, kDaysSince, kTimeStamp, OS_VERSION, DEVICE_MODEL, SCREEN_RESOLUTION, IS_FIRST_SESSION)
          .Set("IS_PUSH_ALLOWED", "N/A")
          .Set("PLAYER_HOURS_SINCE_LAST_SESSION_END", durationHour)
          .Set("SESSION_STARTED_AS", TextOf(sessionStartedAs))
          .Set("PLAYER_TOTAL_ADS_COUNT", ads)
          .Set("ADS_LOYALTY", AdsLoyalty(Common::GetDurationAfterAccountCreated(), ads)));
}

void AppEventManager::SendAppEventPlayerADSource() {
  SendAppEvent("SEGMENT_UA_SOURCE_M", kNoValue,
               Parameters().Shared(kAccount, IS_ORGANIC_PRESUMABLY, AD_NETWORK, AD_CAMPAIGN_NAME, PLATFORM,
                                   PLAYER_DATE_OF_INSTALL, DID_PLAYER_EVER_PAY));
}

// Reports the stay that ends now and begins the next one, so it belongs at the moment a scene is
// left.
void AppEventManager::SendAppEventTimeSpent(SceneType sceneTypeWhere, int gid) {
  const int seconds = static_cast<int>(TotalSeconds(Clock::Now() - m_TempBox->dateTimeSpendStart));
  // Restarted before the range check, so that a dropped stay is not added to the next one.
  m_TempBox->dateTimeSpendStart = Clock::Now();
  // 599 seconds are still sent and 600 are not. A negative span means that the stored start lies
  // after the present time.
  if (seconds < 0 || seconds > kLongestStaySeconds) return;
  SendAppEvent("TIME_SPENT_M_2", seconds,
               Parameters()
                   .Shared(kDaysSince, ORIENTATION, PLAYER_UID, DID_PLAYER_EVER_PAY, PLATFORM)
                   .OfLevel(gid, kLevelNumber, LEVEL_PLAY_TYPE)
                   .Set("TIME_SPENT_IN_SECOND", seconds)
                   .Set("WHERE", Common::GetWhereSceneType(sceneTypeWhere)));
}

void AppEventManager::SendAppEventMISCWorldMapObjectClicked(int episodeNo, std::string_view clickedObjectName) {
  SendAppEvent("MISC_WORLD_MAP_OBJECT_CLICKED_M", kNoValue,
               BrowsingParameters().Set("EPISODE_NUMBER", episodeNo).Set("OBJECT_NUMBER", clickedObjectName));
}

void AppEventManager::SendAppEventMISCUseIOSShortcutItemMenu(int shortCutIndex) {
  const std::string name = TextFor(shortCutIndex, kShortcutNames, "");
  // An index without a row sends nothing.
  if (name.empty()) return;
  SendAppEvent("MISC_IOS_SHORTCUT_MENU_START_M", kNoValue, BrowsingParameters().Set("SHORT_CUT_MENU_NAME", name));
}

void AppEventManager::SendAppEventMISCExceptionGretelsTreeTutorial() {
  SendAppEvent(
      "MISC_TREE_TUTORIAL_PROBLEM_M", kNoValue,
      Parameters().Shared(kProgress, PLAYER_UID, PLAYER_DAYS_SINCE_INSTALL, PLAYER_COIN_BALANCE_BEFORE_EVENT,
                          SESSION_COUNT_PLAY, PLAYER_RESOURCE_REMAINS_WATER, PLAYER_RESOURCE_REMAINS_STARCANDY));
}

// Clears the open flag before sending; the event's number repeats the answer as 1 or 0.
void AppEventManager::SendAppEventMISCUpdatePopup(bool DidPushUpdateButton) {
  m_TempBox->isOpenedUpdatePopup = false;
  SendAppEvent("MISC_UPDATE_POPUP_M", DidPushUpdateButton ? 1 : 0,
               Parameters()
                   .Shared(kTimeStamp, PLAYER_LOGGED_IN_AS, PLATFORM)
                   .Set("IS_FORCED_UPDATE", m_TempBox->forceUpdate)
                   .Set("DID_PUSH_UPDATE_BUTTON", DidPushUpdateButton));
}

// Both steps share one event name: the slide being shown counts 0 and the button press 1.
void AppEventManager::SendAppEventMISCUpdateSlideConversionRate(bool DidUpdate, std::string_view storeVersion) {
  SendAppEvent("MISC_UPDATE_SLIDE_CONVERSION_RATE_M", DidUpdate ? 1 : 0,
               PlayerParameters()
                   .Shared(PLAYER_DAYS_SINCE_INSTALL)
                   .Set("UPDATED_COMPLETED_STEP_REACHED", DidUpdate ? "2. Push Update Button" : "1. Update Slide Shown")
                   .Set("VERSION_MOBILE_LATEST", storeVersion));
}

// The source goes out as its plain enumerator name, without the GetLogTypeString step that TextOf
// adds.
void AppEventManager::SendAppEventMISCUnexpectedRewardItem(int rewardItemIndex, ItemEarnedBy earnedBy) {
  SendAppEvent("MISC_UNEXPECTED_REWARD_M", kNoValue,
               PlayerParameters()
                   .Shared(PLAYER_DAYS_SINCE_INSTALL)
                   .Set("WHAT_FEATURE", EnumName(earnedBy))
                   .Set("INDEX", std::to_string(rewardItemIndex))
                   .Set("SPECIFIC_APP_VERSION", GlobalSetting::ConfigData->AppVersion));
}

void AppEventManager::SendAppEventMISCOfflinePlayOccured(int playOfflineCount) {
  SendAppEvent("MISC_OFFLINE_PLAY_OCCURED_M", playOfflineCount,
               PlayerParameters().Set("HOW_MANY_PLAYS_OFFINE", playOfflineCount));
}

void AppEventManager::SendAppEventMISCTryToQuitByBackButton() {
  SendAppEvent("MISC_TRY_TO_QUIT_BY_BACK_BUTTON_M", kNoValue, QuitParameters());
}

void AppEventManager::SendAppEventMISCPlayerRespondToQuitPopup(std::string_view respond) {
  // The match is exact, including case. Other answers count 0, but their text is still sent.
  const bool quits = respond == "Quit" || respond == "Back Button";
  SendAppEvent("MISC_PLAYER_RESPOND_TO_QUIT_POPUP_M", quits ? 1 : 0, QuitParameters().Set("PLAYER_RESPONSE", respond));
}

}  // namespace trellway
