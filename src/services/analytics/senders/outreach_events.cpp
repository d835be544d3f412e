/*
 * Reports contacts beyond the levels: opened notifications, promotions of other games, the age
 * gate and the LAT prompt. Each group has a builder for its common parameters, and
 * WithPlayerStatus adds account, progress and spending where they can be read. The remote
 * notification is the one case where the set depends on how the session started, since m_TempBox
 * tells whether player data can be used.
 */
#include <algorithm>
#include <cctype>

#include "services/analytics/senders/sender_support.h"
#include "services/device/local_push.h"
#include "services/promotion/cm_main.h"

namespace trellway {

using namespace senders;

namespace {

// Upper end of the range that SendAppEventAgeGateResponse lets through.
constexpr int kOldestReportedAge = 100;

std::string UpperCase(std::string text) {
  // The lambda takes an unsigned char because std::toupper is undefined for negative values, which
  // a plain char can hold for bytes outside ASCII.
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
  return text;
}

Parameters PushParameters(std::string_view id, std::string_view message) {
  return Parameters()
      .Shared(kTimeStamp, kAbsence, PLAYER_DAYS_SINCE_INSTALL, PLATFORM)
      .Set("PUSH_ID", id)
      .Set("PUSH_MESSAGE", message);
}

// Reads the player's progress and spending, so it may be applied only once the save is loaded.
Parameters WithPlayerStatus(Parameters parameters) {
  return parameters.Shared(kAccount, kProgress, kSpending, DID_PLAYER_EVER_PAY, PLAYER_DAYS_SINCE_LAST_PURCHASE);
}

Parameters PromotionParameters(std::string_view stepReached) {
  return Parameters()
      .Shared(kAbsence, DID_PLAYER_EVER_PAY, SESSION_COUNT_PLAY, PLAYER_DAYS_SINCE_INSTALL,
              PLAYER_LEVEL_HIGHEST_PLAYABLE, PLATFORM, PLAYER_COIN_BALANCE_BEFORE_EVENT)
      .Set("CROSSPROMOTION_STEP_REACHED", stepReached);
}

Parameters AgeGateParameters() {
  return Parameters().Shared(DEVICE_MODEL, DID_PLAYER_EVER_PAY, IS_FIRST_SESSION, PLAYER_LEVEL_HIGHEST_PLAYABLE,
                             OS_VERSION, PLATFORM);
}

}  // namespace

void AppEventManager::SendAppEventPushRemoteNoti(std::string_view pushId, std::string_view title,
                                                 std::string_view message, const TextMap& dict) {
  // An empty id is sent as "N/A", which keeps notifications without an id together as one group in
  // the reports.
  Parameters parameters = PushParameters(pushId.empty() ? "N/A" : pushId, message)
                              .Set("PUSH_TITLE", title)
                              .Set("SESSION_STARTED_AS", TextOf(m_TempBox->remotePushAs));
  // Every entry of the payload becomes a parameter of its own: the key "campaign" is sent as
  // PUSH_JSON_PARAM_CAMPAIGN. Keys that differ only in case end up with the same name.
  for (const auto& [key, value] : dict) parameters.Set("PUSH_JSON_PARAM_" + UpperCase(key), value);
  // When the notification launches the app, the save may not have been read yet.
  if (m_TempBox->remotePushAs == SessionStartedAs::Resumed) parameters = WithPlayerStatus(std::move(parameters));
  SendAppEvent("PUSH_NOTI_GLOBAL_OPENED_M", kNoValue, std::move(parameters));
}

// The status is added without a condition here, so the save must have been read before this is
// called.
void AppEventManager::SendAppEventPushNoti(int index, std::string_view message) {
  SendAppEvent("PUSH_NOTI_LOCAL_OPENED_M", kNoValue,
               WithPlayerStatus(PushParameters(GetLocalNotiPushID(index), message)));
}

void AppEventManager::SendAppEventHalvexCrossPromotionConversionRate(bool isClose, std::string_view accessBy) {
  // The step and the value go together: closing gives 0 and step 1, the download button gives 1
  // and step 2.
  SendAppEvent("CROSS_PROMOTION_CONVERSION_RATE_M", isClose ? 0 : 1,
               PromotionParameters(isClose ? "1. Popup Opened" : "2.Clicked Download Button")
                   .Shared(kAccount, PLAYER_STAGE_HIGHEST_PLAYABLE)
                   .Set("GAME_NAME", CM_main::instance()->TargetProjectCode)
                   .Set("ACCESSED_BY", accessBy));
}

void AppEventManager::SendAppEventBlockFestivalVoteConversionRate(bool voted, std::string_view targetGameName) {
  // The chosen game becomes part of the step text, so the steps differ from game to game; a closed
  // popup ignores the name.
  SendAppEvent("BLOCK_FESTIVAL_VOTE_CONVERSION_RATE", voted ? 1 : 0,
               PromotionParameters(voted ? "Vote : " + std::string(targetGameName) : "Popup Closed"));
}

void AppEventManager::SendAppEventBlockFestivalDownloadConversionRate(bool downloaded,
                                                                      std::string_view targetGameName) {
  SendAppEventBlockFestivalVoteConversionRate(downloaded, targetGameName);
}

void AppEventManager::SendAppEventAgeGateStart() {
  SendAppEvent("PLAYER_AGE_GATE_START", kNoValue, AgeGateParameters());
}

void AppEventManager::SendAppEventAgeGateResponse(int age) {
  // Only the reported age is limited: -3 is sent as 0 and 130 as 100, which keeps impossible
  // entries from distorting the figures.
  SendAppEvent("PLAYER_AGE", kNoValue, AgeGateParameters().Set("PLAYER_AGE", std::clamp(age, 0, kOldestReportedAge)));
}

void AppEventManager::SendAppEventLAT_CVR(bool isAccept) {
  SendAppEvent("LAT_CVR_AB_TEST_M", kNoValue,
               Parameters()
                   .Shared(PLATFORM, OS_VERSION, PLAYER_UID)
                   .Set("LAT_AB_TEST_TYPE", GetLatType())
                   .Set("LAT_ACCECT_TYPE", GetLatTypeAccept())
                   .Set("LAT_ACCECT_STEP", isAccept ? "acceted" : "popup opened"));
}

}  // namespace trellway
