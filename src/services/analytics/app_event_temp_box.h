// The scratch record in which the game leaves values for later analytics events.
#pragma once

#include <span>
#include <vector>

#include "data/booster_type.h"
#include "engine/date_time.h"
#include "services/analytics/vocabulary.h"

namespace trellway {

struct AppEventTempBox {
  // Starts the counters of a play afresh.
  void InitGamePlay();
  void SetTotalCollectCount(std::span<const int> countOfEachTargetCount);
  // The coin shop is about to open by itself, because the player cannot pay for this.
  void NoteCoinShortage(CoinCategory neededFor);
  // The whole seconds since the last step of a purchase funnel.
  int SecondsSinceFunnelStep() const;

  // These read and write the preferences too.
  void LoadStoredValues();
  void SetCountFailStreak(int count);
  void MarkFirstLevelFail();
  void MarkFirstLifeZero();

  // ---- Where the player came from
  AdAccessedBy adAccessedBy = AdAccessedBy::Etc;
  LifeAccessedBy askLifeAccessedBy = LifeAccessedBy::Etc;
  LifeAccessedBy sendLifeAccessedBy = LifeAccessedBy::Etc;
  SessionStartedAs remotePushAs = SessionStartedAs::Relaunched;
  StageClearPopupClosedAction stageClearedPopupClosedAction = StageClearPopupClosedAction::None;
  bool AutoDailyRewardPopup = false;
  bool forceUpdate = false;
  bool isOpenedUpdatePopup = false;

  // ---- Purchases
  CoinCategory coinCategory = CoinCategory::Null;  // What the coins about to be bought or spent are for.
  CoinPurchasedProductType coinProductType = CoinPurchasedProductType::Regular_Coin_Pack;
  DateTime PurchaseFunnelStepElapsedTime = Clock::Now();
  bool isPurchaseInGameOver = false;

  // ---- The current play
  DateTime dateTimeGameStart = Clock::Now();
  std::vector<BoosterType> listUsedBoosterOrder;
  BoosterType itemTypeUsedRightBefore = BoosterType::NONE;
  int NumOfItemsAlreadyUsedInLevel = 0;
  int totalCollectCount = 0;
  int gameContinueCount = 0;
  int UsedMoveCount = 0;
  int GameUnMatchedMoveBlockCount = 0;
  int howManyMakeBlock3x3 = 0;
  int howManyMakeBlock4x1 = 0;
  int howManyMakeBlock5x1 = 0;
  int didAreaTutorialPlay = 0;  // 0: there is none, 1: played, anything else: not played.
  int didPlayerQuit = 0;        // -1: left, 0: lost, 1: retried.

  // ---- Earlier plays of the current level
  int prevGamePlayCount = 0;
  int prevGameClearCount = 0;
  int prevGameFailCount = 0;
  int prevGameStar = 0;
  int prevGameBestScore = 0;

  // ---- This run
  DateTime dateTimeLoadGame;
  DateTime dateTimeSpendStart = Clock::Now();
  int sessionGamePlayCount = 0;
  int sessionGameClearCount = 0;
  int sessionGameFailCount = 0;
  int didClearLastPlayedLevel = -1;  // 1: won, 0: lost or abandoned, -1: none was played.
  int TotalSpendInGameItemsCount = 0;
  int TotalSpentCoin = 0;
  bool firstSessionFailCheck = true;

  // ---- Kept from run to run
  int countFailStreak = 0;
  bool IsFirstLevelFail = false;  // The first loss has been reported.
  bool IsFirstLifeZero = false;

  // ---- The social network
  FacebookLoginFromWhere fbLoginWhere = FacebookLoginFromWhere::ETC;
  GetPermissionAccessedBy permissionAccessedBy = GetPermissionAccessedBy::ETC;
  bool permissionPublishActions = false;
  bool permissionUserFriends = false;
  int loggedInType = 0;
  int isExistFacebookAcount = 0;
  int isExistPlayerAccount = 0;
};

}  // namespace trellway
