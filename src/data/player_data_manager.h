// The player's whole save: read from the preferences once at the start, and written back value by value.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/booster_pack_type.h"
#include "data/booster_type.h"
#include "data/events/first_of_type.h"
#include "data/events/offers.h"
#include "data/events/user_event_local_data.h"
#include "data/server_item_index.h"
#include "engine/date_time.h"
#include "engine/singleton.h"
#include "services/analytics/vocabulary.h"

namespace trellway {

class PlayerDataManager : public MonoSingleton<PlayerDataManager> {
 public:
  // Until this has run, every field holds the value it is declared with.
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  int ExecutionOrder() const override { return kBeforeItsReaders; }

  // ---- Coins. Each of these saves; a caller checks the balance before it spends.
  void IncreaseCoin(int incCoin);
  void DecreaseCoin(int decCoin);
  void SetCoin(int coin);
  void SaveCoinData();

  // ---- Rewards and boosters. An item or kind that cannot be in stock is ignored.
  void RewardServerItem(ServerItemIndex itemIndex, int count, ItemEarnedBy earnedBy, int gid = -1,
                        bool holdOnUpdateCoin = false);
  void IncreaseBoosterData(ServerItemIndex itemIndex, int incValue, ItemEarnedBy earnedBy);
  void IncreaseBoosterData(BoosterType boosterType, int incValue, ItemEarnedBy earnedBy);
  void UpdateBoosterData(BoosterType boosterType, int count);
  void SaveBoosterData();
  void CheatGetMoreBooster();
  // The kind's place on the booster bar. A kind that has none gives -1, or 0 with `needException`.
  static int GetBoosterUiIndexesFromBoosterType(BoosterType boosterType, bool needException = false);
  static int GetPreBoosterIndex(BoosterType boosterType);
  static std::string GetRewardCountValue(ServerItemIndex itemIndex, int count);

  // ---- Purchases
  bool IsPayUser() const { return PayCount > 0; }
  bool IsHighLevelNonPayingUser() const { return !IsPayUser() && CurrentLevelNo >= NonPayingUserLevelThreshold; }
  bool IsDueStarterPack() const { return PayCount == 0 && CurrentLevelNo >= kStarterPackFromLevel; }
  void SetNonPayingUserLevel(int value) { NonPayingUserLevelThreshold = value; }
  void SavePayInfo();
  void IncStepPackageIndex();
  void SetBuyBoosterPack(BoosterPackType packType);
  static bool HasBoughtBoosterPack(BoosterPackType packType);

  // ---- Progress
  // Records a win: keeps the level's best score and stars, and unlocks the next level after a first win.
  void UpdateLevelScore(int gid, int score, int starPoint);
  // Moves a player who had cleared every level on to the next one, if there is one by now.
  bool AdvanceToNewLevel();
  void SaveCurrentLevel();
  void SaveLocalScoreAndStarPoint();
  void SetLevelStreakFailCount(int count);

  // ---- Options and events
  void SaveOptionSound();
  void SaveSlotGameData();
  void SaveSaintSlotGameData();
  void LoadLastDailyBonusDate();
  void SetDailyBonusReceived();
  template <class T>
  T* GetData() const {
    return FirstOfType<T>(listTimes);
  }

  // ---- Identity and sessions. The texts are local times in the stored form, or empty.
  static std::string GetDeviceID();
  static std::string GetSessionStartDateTimeString();
  static void SetSessionStartDateTimeString();
  static std::string GetSessionEndDateTimeString();
  static void SetSessionEndDateTimeString();
  void SetIsNewMember(bool isNewMember) { IsNewMember = isNewMember; }
  std::string GetJsonSaveDataForBackup() const;

  static constexpr const char* KEY_DEVICE_ID = "Device";
  static constexpr std::array enableBoosterIndexes = {BoosterType::Hammer, BoosterType::CandyPack, BoosterType::HBomb,
                                                      BoosterType::VBomb, BoosterType::Shuffle};
  static constexpr std::array enablePreBoosterIndexes = {BoosterType::PrePlusMove, BoosterType::PreHBomb,
                                                         BoosterType::PreSimpleBomb};
  static inline PerRun<std::int64_t> firstGameLaunchTick;  // Unix seconds of the local clock.

  int Coin = 0;
  BoosterCounts BoosterCount{};
  // For each pre-game slot: marked in the start popup, and due when the next level starts.
  std::array<bool, enablePreBoosterIndexes.size()> markPreBooster{};
  std::array<bool, enablePreBoosterIndexes.size()> runPreBooster{};

  int CurrentLevelNo = 1;  // The highest level that may be played.
  bool AllLevelCleared = false;
  std::map<int, int> dicPlayedLevelScore;
  std::map<int, int> dicPlayedLevelStarPoint;
  bool isBonusLevelClear = false;
  bool isSeansonSpinEventLevelClear = false;
  int lastLevelStreakFailCount = 0;
  int lastPlayedLevel = -1;

  int PayCount = 0;
  float PayTotalDollar = 0;
  std::int64_t LastPayUnixTimeStamp = 0;
  bool EnabledDoubleShopCoin = false;
  int StepPackageIndex = 0;
  int NonPayingUserLevelThreshold = 0;
  int adsCount = 0;

  bool IsFirstPlayer = true;
  bool IsFirstAppInstall = true;
  bool IsFirstSession = true;
  bool IsNewMember = false;
  bool IsIPad = false;
  DateTime lastLoginDateTime = Clock::Now();
  DateTime lastRecvDailyBonusDateTime = Clock::Now();
  std::string countryCode;

  bool IsOnSoundBGM = true;
  bool IsOnSoundEffect = true;
  int SlotLuckyGaugeValue = 0;
  int SaintSlotLuckyGaugeValue = 0;

  std::map<std::string, int> dicSyncToServerEtc;  // Travels in the cloud save.
  std::vector<std::unique_ptr<AbstractTimeData>> listTimes;
  OfferData offerData;
  std::unique_ptr<CommonUserLocalData> commonUserLocalData;  // Null until Start has run.

 private:
  static constexpr int kBeforeItsReaders = -1000;
  static constexpr int kStarterPackFromLevel = 50;

  void LoadBalances();
  void LoadPayInfo();
  void LoadProgress();
  void LoadLoginTime();
  void LoadOptionSound();
  void ApplyOptionSound() const;
  void LoadCountry();
  void checkCountryAD() const;
  Routine TickTimedData();

  static inline PerRun<std::string> deviceID;
};

}  // namespace trellway
