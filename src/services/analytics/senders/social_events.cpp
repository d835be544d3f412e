/*
 * Builds and sends the events about signing in, permissions of the social network, and lives
 * gained, lost, bought, requested or given. Local helpers supply the fields common to related
 * events, and each sender adds its own. Several values come from m_TempBox instead of arguments,
 * so game code must fill in the login codes, the access points and the fail streak before it
 * calls. The friend list method differs from the others: it returns its parameters to the caller
 * and sends nothing.
 */
#include "data/player_data_manager.h"
#include "services/analytics/senders/sender_support.h"
#include "services/analytics/text_table.h"

namespace trellway {

using namespace senders;

namespace {

// Stage first, then level, the same order as kLevelNumber. These keys keep the level played last
// apart from the level an event is about.
constexpr std::array kLastPlayedLevel = {STAGE_NUMBER_LAST_PLAYED, LEVEL_NUMBER_LAST_PLAYED};

// A login code outside 0 to 3 is reported as N/A.
constexpr TextRow<int> kLoginTypes[] = {
    {0, "Played as Guest"}, {1, "Never Played Before"}, {2, "Synced with Other FB ID"}, {3, "Existing Account"}};

Parameters PermissionParameters(GetPermissionActionType actionType) {
  return Parameters()
      .Shared(kProgress, kTimeStamp, DID_PLAYER_EVER_PAY, PLAYER_DAYS_SINCE_INSTALL, PLAYER_UID,
              SESSION_TIME_IN_SECONDS)
      .Set("ACTION_TYPE", EnumName(actionType));
}

// Reads the fail streak at the time of the call, so a caller must report before that count is
// reset.
Parameters OutOfLivesParameters(int lastPlayedLevel) {
  return Parameters()
      .Shared(kProgress, kSession, PLAYER_UID, PLAYER_DAYS_SINCE_INSTALL, PLAYER_DAYS_SINCE_LAST_LOGIN)
      .OfLevel(lastPlayedLevel, kLastPlayedLevel)
      .Set("COUNT_FAIL_STREAK", AppEventManager::m_TempBox->countFailStreak);
}

// choseAll is a code and not a flag: 1 gives YES, 0 gives NO, and another value such as -1 gives
// N/A.
Parameters FriendsParameters(LifeAccessedBy accessedBy, int chosen, int available, int choseAll) {
  return Parameters()
      .Shared(kTimeStamp, PLAYER_DAYS_SINCE_INSTALL, PLAYER_STAGE_HIGHEST_PLAYABLE, DID_PLAYER_EVER_PAY, PLAYER_UID)
      .Set("ACCESSED_BY", TextOf(accessedBy))
      .Set("IS_ALL_OPTION_SELECTED", YesNoOrNone(choseAll))
      .Set("NUMBER_OF_FRIENDS_TO_SEND", chosen)
      .Set("NUMBER_OF_FRIENDS_AVAILABLE_TO_SEND", available);
}

}  // namespace

void AppEventManager::SendAppEventLoginWithFacebook() {
  SendAppEvent("LOGGED_IN_WITH_FACEBOOK_ACCOUNT_M", kNoValue,
               Parameters()
                   .Shared(kProgress, DID_PLAYER_EVER_PAY)
                   .Set("LOGGED_IN_TYPE", TextFor(m_TempBox->loggedInType, kLoginTypes, "N/A"))
                   .Set("IS_FACEBOOK_ACCOUNT_NEW", m_TempBox->isExistFacebookAcount != 1)
                   .Set("IS_PLAYER_ACCOUNT_NEW", m_TempBox->isExistPlayerAccount != 1)
                   .Set("FROM_WHERE", TextOf(m_TempBox->fbLoginWhere)));
}

// Leaves the event name, the number and the sending to the caller.
AppEventParameters AppEventManager::SendAppEventGetPermissionFriendList(GetPermissionActionType actionType) {
  return PermissionParameters(actionType).Set("ACCESSED_BY", EnumName(m_TempBox->permissionAccessedBy));
}

void AppEventManager::SendAppEventGetPermissionPublish(GetPermissionActionType actionType) {
  // Showing the request counts 1 and either response counts -1. ACTION_TYPE tells confirming from
  // postponing.
  SendAppEvent("FB_API_POPUP_POSTING_M", actionType == GetPermissionActionType::Impression ? 1 : -1,
               PermissionParameters(actionType));
}

// Does not test for an earlier call, so the caller decides what counts as the first time. The
// event's number is the player's current level, while gid fills the fields for the level played
// last.
void AppEventManager::SendAppEventFirstTimeNoMoreLives(int gid) {
  m_TempBox->MarkFirstLifeZero();
  SendAppEvent("FIRST_TIME_NO_MORE_LIVES_M", PlayerDataManager::Instance()->CurrentLevelNo,
               OutOfLivesParameters(gid).Shared(PLAYER_LOGGED_IN_AS, DID_PLAYER_EVER_PAY, IS_FIRST_SESSION));
}

void AppEventManager::SendAppEventLifeNoMoreLives(int lastPlayedLevel) {
  SendAppEvent("LIFE_NO_MORE_LIVES_M", kNoValue,
               OutOfLivesParameters(lastPlayedLevel).Shared(kSpending, PLAYER_DAYS_SINCE_LAST_PURCHASE));
}

void AppEventManager::SendAppEventLifeEarned(int getLife, ItemEarnedBy earnedBy) {
  SendAppEvent("LIFE_EARNED_M", getLife,
               Parameters()
                   .Shared(kTimeStamp, PLAYER_DAYS_SINCE_INSTALL, SESSION_COUNT_PLAY, PLAYER_UID)
                   .Set("EARNED_BY", TextOf(earnedBy))
                   .Set("HOW_MANY_LIVES", getLife));
}

// Takes no count: the number is fixed at -1, one life lost for each call.
void AppEventManager::SendAppEventLifeConsumed(PlayerAction playerAction, int gid) {
  SendAppEvent("LIFE_CONSUMED_M", -1,
               Parameters()
                   .Shared(kTimeStamp, PLAYER_UID, PLAYER_TOTAL_PURCHASE_COUNT)
                   .OfLevel(gid, kLevelNumber)
                   .Set("PLAYER_ACTION", TextOf(playerAction)));
}

// userCoinBefore is passed in because the balance may already have been reduced by the price when
// this runs.
void AppEventManager::SendAppEventLifePurchased(int getLife, int userCoinBefore, int price, int lastPlayedLevel) {
  SendAppEvent("LIFE_PURCHASED_M", getLife,
               Parameters()
                   .Shared(kProgress, kSpending, kTimeStamp, PLAYER_LIFE_REMAINS, PLAYER_DAYS_SINCE_INSTALL, PLAYER_UID)
                   .OfLevel(lastPlayedLevel, kLastPlayedLevel)
                   .CoinsBefore(userCoinBefore)
                   .Set("HOW_MANY_LIVES", getLife)
                   .Set("PRICE_IN_COIN", price)
                   .Set("DID_CLEAR_LAST_PLAYED_LEVEL", YesNoOrNone(m_TempBox->didClearLastPlayedLevel)));
}

void AppEventManager::SendAppEventLifeRequestToFriends(int requestCount, int requestAvailableCount, int isAll,
                                                       bool isManualSelect) {
  SendAppEvent("LIFE_REQUEST_SENT_M", requestCount,
               FriendsParameters(m_TempBox->askLifeAccessedBy, requestCount, requestAvailableCount, isAll)
                   .Shared(WHERE, SESSION_COUNT_PLAY)
                   .Set("DID_SELECTED_FRIENDS_MANUALY", isAll == -1 ? "N/A" : Common::GetYesOrNo(isManualSelect)));
}

// The manual field is derived from isCheckAll by 1 - code: 1 becomes 0 and reads NO, 0 becomes 1
// and reads YES, and -1 becomes 2 and reads N/A.
void AppEventManager::SendAppEventLifeSendSent(int sentCount, int sentAvailableCount, int isCheckAll) {
  SendAppEvent("LIFE_SEND_SENT_M", sentCount,
               FriendsParameters(m_TempBox->sendLifeAccessedBy, sentCount, sentAvailableCount, isCheckAll)
                   .Set("DID_SELECTED_FRIENDS_MANUALY", YesNoOrNone(1 - isCheckAll)));
}

}  // namespace trellway
