// Sends the analytics events: one sender for each, all ending in SendAppEvent.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/server_item_index.h"
#include "engine/singleton.h"
#include "services/analytics/app_event_temp_box.h"
#include "services/analytics/vocabulary.h"
#include "shell/scenes/scene_type.h"

namespace trellway {

// Declares the object through which the game reports play, purchases, ads and social actions as
// analytics events. A sender takes the facts of the moment as arguments, while facts gathered
// earlier wait in the shared scratch record, so the game has to write that record before it calls
// a sender that depends on it. Static helpers turn enumerators and level numbers into parameter
// texts. Awake comes before the senders, because it sets the start of the session and loads the
// stored part of the record.
class AppEventParameters;
// Declaring it without its enumerators is enough to pass it by value, since a scoped enum with no
// stated base is an int underneath. Code that names an enumerator needs the full definition.
enum class GameFailResultReason;

// What a play cost and how it ended.
struct GameCompleteReport {
  // The default 0 counts as no level: GetLevelPlayType answers "N/A" for zero and below. The
  // members have defaults, so a caller can name just those it knows, but designated initialisers
  // must follow the order of declaration.
  int gid = 0;
  int initialCoin = 0;
  int initialMoveCount = 0;
  bool paidBefore = false;
  bool paidDuring = false;
  bool isLevelCleared = false;
  bool hadEnteredShop = false;
  // A float matches one overload of AppEventParameters::Set exactly, the one that keeps the short
  // decimal form. A double would not compile there, because it converts equally well to int and to
  // float.
  float iapAmount = 0;
  int purchaseMoveCoin = 0;
  int purchaseMoveAD = 0;
  int iapCount = 0;
  int coinProductPurchaseCount = 0;
  int usedBoosterCount = 0;
  int leftMoveCount = 0;
  int leftLevelGoalCount = 0;
  int starCount = 0;
};

// Event names and keys are spelled as the receiving side knows them, slips included.
class AppEventManager : public MonoSingleton<AppEventManager> {
 public:
  using GoalsLeft = std::span<const int>;
  using TextMap = std::map<std::string, std::string>;

  // Starts the session and loads what the scratch record keeps from run to run.
  void Awake() override;
  // Sets startTimeAfterLogin to the current UTC time. Awake calls it once, and a later call
  // discards the earlier start.
  void RestartSessionTime();

  // An event is dropped in the level editor and until the social network is initialised.
  void SendAppEvent(std::string name, std::optional<double> valueToSum, AppEventParameters parameters);
  // Sends no parameters at all, so VERSION_MOBILE_CLIENT is absent too. Use the other overload
  // with an empty map to send an event that has only the version.
  void SendAppEvent(std::string name, std::optional<double> valueToSum);

  // An enumerator's name as a parameter text: "Push__x__1_Pack" gives "Push : 1 Pack".
  static std::string GetLogTypeString(std::string_view enumString);
  // Gives "N/A" for a level number of 0 or below, and the name of LevelPlayType::Normal for any
  // other.
  static std::string GetLevelPlayType(int gid);
  static std::string GetLevelPlayTypeWithoutMapDataMain(int gid) { return GetLevelPlayType(gid); }
  // An access other than AUTOMATIC or ICON is worded "ETC".
  static std::string ToHalloweenAccess(eHalloweenSlotAccessed access);
  static std::string GetLatType() { return {}; }
  static std::string GetLatTypeAccept() { return {}; }

  // ---- The session
  void SendAppEventDailyPlayerStatus();
  void SendAppEventPlayerSessionStart(int durationHour, SessionStartedAs sessionStartedAs);
  void SendAppEventPlayerADSource();
  // Reports the time since the last call as spent in that scene.
  void SendAppEventTimeSpent(SceneType sceneTypeWhere, int gid);

  // ---- Levels
  void SendAppEventLevelStart(int gid, int prevPlayCount, int prevClearCount, int prevFailCount, int prevStar,
                              int prevHighScore, int partyTimeOn);
  void SendAppEventLevelClear(int gid, int getStarCount, int getScore, int remainMoveCount);
  // Takes the same four arguments as SendAppEventLevelClear, in the same order, so one result can
  // feed both.
  void SendAppEventLevelClearScore(int gid, int getStarCount, int getScore, int remainMoveCount);
  void SendAppEventPopupLevelCleared();
  // GoalsLeft is a view that owns nothing: the caller's array has to stay alive and unchanged
  // until the call returns. The same goes for the text views that other senders take.
  void SendAppEventLevelFail(int gid, int getStarCount, int getScore, int remainMoveCount,
                             GoalsLeft countOfEachTargetRemainCount);
  void SendAppEventLevelResetWithoutUsingMove(int gid);
  void SendAppEventFirstTimeLevelFailed(int gid);
  void SendAppEventMISCUnMatchedMove(GameFailResultReason resultReason, int gid);
  void SendAppEventShuffleOccurred(int gid, bool isClearStage, int shuffleCount);
  void SendAppEventLevelRatingAnswer(int gid, bool isGood, int getStar);
  void SendAppEventLevelRatingConversionRate(int gid, bool isRespond, int getStar);

  // ---- Coins and purchases. The caller first sets the scratch record's coinProductType or coinCategory.
  // `where` takes the place of the current scene.
  void SendAppEventCoinPurchased(int gid, int userCoinBefore, int getCoin, int listIndexByPosition, float priceDollar,
                                 std::optional<CoinCategory> where = {});
  // Unlike SendAppEventCoinPurchased, this one has no argument to override the scene.
  void SendAppEventPurchased(int gid, int userCoinBefore, int getCoin, int listIndexByPosition, float priceDollar);
  // Here iid is a plain int, while the wheel and gift box senders take a ServerItemIndex. A scoped
  // enumerator does not turn into an int by itself, so the caller has to cast it.
  void SendAppEventFirstTimePurchase(int gid, int userCoinBefore, int getCoin, int listIndexByPosition,
                                     float priceDollar, int iid);
  // Both balances are arguments, so the caller must note the old one before it adds the coins.
  // With 100 coins and 50 earned, it passes 100, 50 and 150.
  void SendAppEventCoinEarned(int gid, int userCoinBefore, int getCoin, int userCoinAfter, ItemEarnedBy rewardEarnedBy);
  void SendAppEventCoinConsumed(int usedCoin, int gid, int userCoinBefore, int userCoinAfter, CoinCategory byWhere,
                                std::string_view specific_type, int iid);
  void SendAppEventMovePackPurchased(BoosterType type, int gid, int movePackPriceCoin, int continueCount,
                                     int userCoinBefore, int userCoinAfter, GoalsLeft countOfEachTargetRemainCount);
  // Takes a single balance and no price, unlike SendAppEventMovePackPurchased.
  void SendAppEventFreeMovePackPurchased(int gid, int moveCount, int userCoinBefore,
                                         FreeMovePackPurchasedBy purchasedBy);

  // ---- The purchase funnel. All but the last restart PurchaseFunnelStepElapsedTime.
  void SendAppEventPurchaseFunnelPopupShown(PurchaseTypeOfPopup popupType);
  // Sending this step moves the time that SecondsSinceFunnelStep counts from. A caller that wants
  // the length of the previous step must read it first: 7 seconds after the popup was shown it
  // gives 7, but right after this call it gives 0.
  void SendAppEventPurchaseFunnelButtonClicked(PurchaseTypeOfPopup popupType, int listIndexByPosition,
                                               float priceDollar, int popupOpenDurationTimeSec);
  void SendAppEventPurchaseFunnelCanceled(PurchaseTypeOfPopup popupType, int listIndexByPosition, float priceDollar,
                                          int popupOpenDurationTimeSec);
  void SendAppEventPurchaseFunnelConfirmed(PurchaseTypeOfPopup popupType, int userCoinBefore, int listIndexByPosition,
                                           float priceDollar, int popupOpenDurationTimeSec);
  // Leaves the funnel's clock alone, so it can be sent beside a step without disturbing the time
  // measured for the next one.
  void SendAppEventPurchaseFunnelConversionRate(PurchaseTypeOfPopup popupType, PurchaseReachedStep step,
                                                int userCoinBefore, int listIndexByPosition, float priceDollar,
                                                int popupOpenDurationTimeSec);

  // ---- Boosters
  void SendAppEventInGameItemUsed(int gid, int price, int prevNumOfItem, BoosterType itemType, int givenMoveCount,
                                  int remainMoveCount, GoalsLeft countOfEachTargetRemainCount);
  // Has no price argument, which is the one difference from the parameters of
  // SendAppEventInGameItemUsed.
  void SendAppEventFreeInGameItemUsed(int gid, int prevNumOfItem, BoosterType itemType, int givenMoveCount,
                                      int remainMoveCount, GoalsLeft countOfEachTargetRemainCount);
  void SendAppEventInGameItemEarned(BoosterType itemType, ItemEarnedBy earnedBy, int NumOfEarnedItem, int price,
                                    int prevNumOfItem);
  // Takes the booster as a number, whereas SendAppEventPreBoosterPurchased takes it as text.
  void SendAppEventPreBoosterUsed(int gid, int boosterTypeIndex);
  void SendAppEventPreBoosterPurchased(int gid, std::string_view boosterType);
  void SendAppEventPreBoosterBuyAndStock();

  // ---- Ads
  void SendAppEventShowIntetstitialAD(AdAccessedBy adAccessedBy);
  void SendAppEventAdCompleteSimple(AdAccessedBy adAccessedBy);
  void SendAppEventAdCompleted(int beforeLife, int beforeCoin, AdRewardType adRewardType, int rewardCount,
                               AdAccessedBy adAccessedBy);
  void SendAppEventAdWatchingFunnel(AdCompletedStepReached step, int popupOpenDurationTimeSec, int beforeLife,
                                    int beforeCoin, AdRewardType adRewardType, int rewardCount,
                                    AdAccessedBy adAccessedBy);

  // ---- Wheels, slot machines and gift boxes
  void SendAppEventDailySpinBonusCollected(bool isAutoPopup, int spinIndex, ServerItemIndex iid, int rewardValue,
                                           bool spinByCoin);
  void SendAppEventSeansonSpinEventCollected(std::string_view eventName, int gid, int retryCount, int spinIndex,
                                             std::string_view rewardType);
  void SendAppEventHalloweenSlot(int userCoinBefore, int userCoinAfter, eHalloweenSlotAccessed access,
                                 ServerItemIndex rewardIndex, int count, eHalloweenSpinType spintype);
  void SendAppEventRandomBoxResult(int howManyBoxesOpened, int gid, bool openByCoin, int ownedCoin, ServerItemIndex iid,
                                   int rewardValue, bool allOpen);
  void SendAppEventRandomBoxClosedByX();

  // ---- Sign-in, friends and lives. Of the "all" arguments, 1 is yes, 0 is no and -1 is not asked.
  void SendAppEventLoginWithFacebook();
  void SendAppEventGetPermissionPublish(GetPermissionActionType actionType);
  void SendAppEventFirstTimeNoMoreLives(int gid);
  void SendAppEventLifeEarned(int getLife, ItemEarnedBy earnedBy);
  void SendAppEventLifeConsumed(PlayerAction playerAction, int gid);
  void SendAppEventLifePurchased(int getLife, int userCoinBefore, int price, int lastPlayedLevel);
  void SendAppEventLifeNoMoreLives(int lastPlayedLevel);
  // isAll is an int because it has three states. A bool passed here converts silently to 1 or 0
  // and can never say that the question was not asked.
  void SendAppEventLifeRequestToFriends(int requestCount, int requestAvailableCount, int isAll, bool isManualSelect);
  void SendAppEventLifeSendSent(int sentCount, int sentAvailableCount, int isCheckAll);

  // ---- Notifications, promotions and the age gate
  void SendAppEventPushRemoteNoti(std::string_view pushId, std::string_view title, std::string_view message,
                                  const TextMap& dict);
  void SendAppEventPushNoti(int index, std::string_view message);
  void SendAppEventHalvexCrossPromotionConversionRate(bool isClose, std::string_view accessBy);
  void SendAppEventBlockFestivalVoteConversionRate(bool voted, std::string_view targetGameName);
  void SendAppEventBlockFestivalDownloadConversionRate(bool downloaded, std::string_view targetGameName);
  void SendAppEventAgeGateStart();
  void SendAppEventAgeGateResponse(int age);
  void SendAppEventLAT_CVR(bool isAccept);

  // ---- The rest
  void SendAppEventMISCWorldMapObjectClicked(int episodeNo, std::string_view clickedObjectName);
  void SendAppEventMISCUseIOSShortcutItemMenu(int shortCutIndex);
  void SendAppEventMISCExceptionGretelsTreeTutorial();
  void SendAppEventMISCUpdatePopup(bool DidPushUpdateButton);
  void SendAppEventMISCUpdateSlideConversionRate(bool DidUpdate, std::string_view storeVersion);
  void SendAppEventMISCUnexpectedRewardItem(int rewardItemIndex, ItemEarnedBy earnedBy);
  void SendAppEventMISCOfflinePlayOccured(int playOfflineCount);
  void SendAppEventMISCTryToQuitByBackButton();
  void SendAppEventMISCPlayerRespondToQuitPopup(std::string_view respond);

  // ---- No event is named for these, so they send nothing; the first three give the parameters they gathered.
  AppEventParameters SendAppEventCreateSpecialBlock(int gid, bool isClearStage);
  // AppEventParameters is only declared in this header, so a caller that uses the result must
  // include app_event_parameters.h. The result is the caller's own copy, and dropping it has no
  // effect on what is sent.
  AppEventParameters SendAppEventGameComplete(const GameCompleteReport& report);
  AppEventParameters SendAppEventGetPermissionFriendList(GetPermissionActionType actionType);
  // The empty bodies accept their arguments and ignore them, so a call compiles and does nothing.
  void SendAppEventToHalvexGamesLogger(std::string_view, const AppEventParameters&, std::optional<double>) {}
  void SendAppEventToHalvexGamesLogger(const TextMap&) {}

  // Static, so game code can fill it without going through the instance. Its values stay until
  // something overwrites them: a reason set for one purchase still stands at the next unless the
  // caller sets it again. The part kept from run to run holds its defaults until Awake has loaded
  // it.
  static inline PerRun<AppEventTempBox> m_TempBox;

  // It stays 0 until Awake runs, and a duration taken from it before then would span decades. The
  // width matters as well, since Unix seconds outgrow a signed 32-bit number in 2038.
  std::int64_t startTimeAfterLogin = 0;  // Unix seconds. A sign-in starts it again.
};

}  // namespace trellway
