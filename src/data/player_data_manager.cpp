/*
 * Keeps the player's lasting state: coins, boosters, purchases, progress, options and identity.
 * Start loads it from preferences, bringing balances and the level into range, and then sets the
 * timed data ticking. Later changes go through setters that update the member, write the
 * preference and, for much of it, ask NetworkManager to sync. Some setters leave the flush to a
 * later Save, which pausing or quitting also performs. Level scores live in maps by level number
 * but are stored as plain JSON arrays.
 */
#include "data/player_data_manager.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "data/events/calendars.h"
#include "data/net/json_rows.h"
#include "data/net/network_manager.h"
#include "data/server_data_table.h"
#include "engine/saturated_sum.h"
#include "meta/ads/ad_network_manager.h"
#include "meta/events/slot_machine.h"
#include "platform/audio/sound_manager.h"
#include "platform/codec.h"
#include "platform/preferences.h"
#include "platform/services/device.h"
#include "platform/settings.h"
#include "services/analytics/app_event_manager.h"
#include "session/hud/c_panel_game_ui.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/ui_manager.h"
#include "shell/util/enum_name.h"
#include "shell/util/json_fields.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

namespace key {
// Existing saves lie under these exact names, so a changed string makes the stored value read as
// absent.
constexpr char kFirstLaunch[] = "FirstGameLaunchTick_2";
constexpr char kFirstPlay[] = "FirstPlay";
constexpr char kCoin[] = "CCC";
constexpr char kPayCount[] = "P_Count";
constexpr char kPayTotal[] = "P_Total";
constexpr char kPayDate[] = "P_Date";
constexpr char kDoubleShop[] = "P_DoubleShop";
constexpr char kStepPackage[] = "StepP_Index";
constexpr char kLevel[] = "LocalGid";
constexpr char kAllCleared[] = "AllClearedLevel";
constexpr char kScores[] = "LvS";
constexpr char kStars[] = "LvP";
constexpr char kFailStreak[] = "lastLevelStreakFailCount";
constexpr char kLastLogin[] = "LastLoginDateTime";
constexpr char kSlotGauge[] = "SlotLuckyGaugeValue";
constexpr char kSaintSlotGauge[] = "SaintSlotLuckyGaugeValue";
constexpr char kMusic[] = "SoundBGM";
constexpr char kEffects[] = "SoundEffect";
constexpr char kCountry[] = "CountryCode";
constexpr char kDailyBonus[] = "LastDailyBonus";
constexpr char kSessionStart[] = "SessionStartDateTime";
constexpr char kSessionEnd[] = "SessionEndDateTime";

// The number is the booster's index in BoosterCount, so renumbering the kinds would hand one
// kind's saved stock to another.
std::string Booster(int kind) { return fmt::format("Booster_{}", kind); }
// Built from the enumerator's name, so renaming a pack forgets that it was bought.
std::string BoughtPack(BoosterPackType pack) { return "BuyBoosterV2" + EnumName(pack); }
}  // namespace key

// Given for any kind with no saved count, so a kind added later also starts at this stock for
// existing players.
constexpr int kFirstBoosterStock = 1;
constexpr int kLastStepPackage = 4;
// Checked before the season spin: levels 10 and 20 count as bonus levels, 5 and 15 can count for
// the spin.
constexpr int kBonusLevelEvery = 10;
constexpr int kSeasonSpinLevelEvery = 5;
constexpr double kTickSeconds = 0.1;
// Far beyond any level, so that only a damaged level number meets it.
constexpr int kMostStoredLevels = 100000;
constexpr std::array<std::string_view, 3> kCountriesWithOwnAds = {"IN", "ID", "PH"};

void MarkForSync() { NetworkManager::Instance()->SyncUserDataToServer(); }

void StoreNow(std::string_view key) { Prefs().SetString(key, FormatDateTime(Clock::Now())); }

SceneType CurrentScene() { return SceneControlManager::Instance()->CurrentSceneType; }

void RefreshBoosterBar() {
  // Stock can change in any scene, but the bar is refreshed only in the game scene, and only if
  // its panel exists.
  if (CurrentScene() != SceneType::Game) return;
  if (CPanelGameUI* hud = CPanelGameUI::Instance()) hud->UpdateTextBoosterCount();
}

// A JSON array whose element i belongs to level i + 1. One that does not parse counts as absent.
std::map<int, int> LoadPerLevel(std::string_view key) {
  // With nothing usable stored, the result is level 1 with value 0.
  std::vector<int> values = {0};
  const auto stored = nlohmann::json::parse(Prefs().GetString(key), nullptr, /*allow_exceptions=*/false);
  // Parsing without exceptions gives a discarded value for bad text, which is not an array. One
  // element that is not an integer rejects the whole list, so levels never shift against their
  // values.
  if (stored.is_array() && std::ranges::all_of(stored, &nlohmann::json::is_number_integer)) stored.get_to(values);

  std::map<int, int> byLevel;
  // [3,0,2] becomes level 1 with 3, level 2 with 0 and level 3 with 2.
  for (int level = 1; const int value : values) byLevel[level++] = value;
  return byLevel;
}

void SavePerLevel(std::string_view key, const std::map<int, int>& byLevel, int levelCount) {
  // One zero per level, so gaps are stored as 0. levelCount must not be negative, since it becomes
  // a vector size.
  std::vector<int> values(std::min(levelCount, kMostStoredLevels));
  for (const auto& [level, value] : byLevel) {
    // Entries outside the list are skipped: with levelCount 3, scores of 50, 70 and 10 for levels
    // 1, 3 and 4 are stored as [50,0,70].
    if (level >= 1 && level <= std::ssize(values)) values[level - 1] = value;
  }
  Prefs().SetString(key, ToJsonText(values));
}

}  // namespace

// ---- Starting

void PlayerDataManager::Start() {
  firstGameLaunchTick = Prefs().GetInt64(key::kFirstLaunch, Utils::ConvertToTimestamp(Clock::Now()));
  // Writing the value back fixes the first launch time: the first start stores the present, later
  // ones read and store the same number.
  Prefs().SetInt64(key::kFirstLaunch, firstGameLaunchTick);
  IsFirstPlayer = Prefs().GetBool(key::kFirstPlay, true);
  // Only the stored flag is cleared; IsFirstPlayer itself stays true for the rest of this run.
  if (IsFirstPlayer) Prefs().SetBool(key::kFirstPlay, false);

  LoadBalances();
  LoadPayInfo();
  LoadProgress();
  LoadLoginTime();
  LoadOptionSound();

  // Added before the Init loop and before the ticking starts, so it goes through both like any
  // other entry.
  listTimes.push_back(std::make_unique<StartPackData>());
  for (const auto& time : listTimes) time->Init();
  offerData.Init();

  if (CurrentScene() != SceneType::MapTool) {
    ServerDataTable::Instance()->LoadTableFromLocalFile();
    // Read after the cached tables are loaded, so a value they change is the one used.
    SetNonPayingUserLevel(ServerDataTable::Instance()->AD_REWARD_GAME_LEVEL);
  }
  StartRoutine(TickTimedData());
  LoadCountry();
  // Made after the routine was started, which is why TickTimedData tests the pointer before using
  // it.
  commonUserLocalData = std::make_unique<CommonUserLocalData>();
}

// A damaged or edited save must not show or spend a balance that play could never make.
void PlayerDataManager::LoadBalances() {
  Coin = std::max(0, Prefs().GetInt(key::kCoin));
  for (int kind = 0; kind < kBoosterKinds; ++kind) {
    BoosterCount[kind] = std::max(0, Prefs().GetInt(key::Booster(kind), kFirstBoosterStock));
  }
  // The saved gauge is held between 0 and MAX_LUCKY_GAUGE, so a damaged value cannot stand beyond
  // a full gauge.
  SlotLuckyGaugeValue = std::clamp(Prefs().GetInt(key::kSlotGauge), 0, SlotMachine::MAX_LUCKY_GAUGE);
  SaintSlotLuckyGaugeValue = std::clamp(Prefs().GetInt(key::kSaintSlotGauge), 0, SlotMachine::MAX_LUCKY_GAUGE);
}

void PlayerDataManager::LoadPayInfo() {
  PayCount = std::max(0, Prefs().GetInt(key::kPayCount));
  PayTotalDollar = Prefs().GetFloat(key::kPayTotal);
  LastPayUnixTimeStamp = Prefs().GetInt64(key::kPayDate);
  EnabledDoubleShopCoin = Prefs().GetBool(key::kDoubleShop);
  // Held within 0 to 4, the same top that IncStepPackageIndex keeps to.
  StepPackageIndex = std::clamp(Prefs().GetInt(key::kStepPackage), 0, kLastStepPackage);
}

void PlayerDataManager::LoadProgress() {
  // A player may stand beyond the levels of the cached tables, which a lowered limit or a lost cache leaves behind;
  // only a number that no play could reach is damage.
  CurrentLevelNo = std::clamp(Prefs().GetInt(key::kLevel, 1), 1, kMostStoredLevels);
  AllLevelCleared = Prefs().GetBool(key::kAllCleared);
  dicPlayedLevelScore = LoadPerLevel(key::kScores);
  dicPlayedLevelStarPoint = LoadPerLevel(key::kStars);
  lastLevelStreakFailCount = Prefs().GetInt(key::kFailStreak);
}

void PlayerDataManager::LoadLoginTime() {
  const auto lastLogin = ParseDateTime(Prefs().GetString(key::kLastLogin));
  // A stored time that does not parse counts as none, so a damaged entry also looks like a first
  // install.
  IsFirstAppInstall = !lastLogin;
  if (lastLogin) IsFirstSession = false;
  lastLoginDateTime = lastLogin.value_or(Clock::Now());
  // Must follow the read above, or the previous login would be lost and no start would look like
  // the first.
  StoreNow(key::kLastLogin);
  Prefs().Save();
}

void PlayerDataManager::LoadOptionSound() {
  IsOnSoundBGM = Prefs().GetBool(key::kMusic, true);
  IsOnSoundEffect = Prefs().GetBool(key::kEffects, true);
  if (!IsOnSoundEffect) Sound().StopEffects();
  ApplyOptionSound();
}

void PlayerDataManager::LoadCountry() {
  countryCode = Prefs().GetString(key::kCountry);
  // A country found once is kept for good and not asked for again.
  if (!countryCode.empty()) {
    checkCountryAD();
    return;
  }
  const Settings& settings = GetSettings();
  // An empty host turns the lookup off, and the country stays empty.
  if (settings.geolocationHost.empty()) return;

  const auto onLocation = [this](const HttpReply& reply) {
    if (reply.IsSuccess()) ReadField(Utils::JsonToDict(reply.body), "countryCode", countryCode);
    // A failed reply, or one without a country, stores nothing, so the next start asks again.
    if (countryCode.empty()) return;
    Prefs().SetString(key::kCountry, countryCode);
    checkCountryAD();
  };
  const std::string path = "/json/?fields=49155&key=" + UrlEncode(settings.geolocationKey);
  Http().Send(HttpRequest::Get(ServiceUrl(settings.geolocationHost, path)), {this, onLocation});
}

void PlayerDataManager::checkCountryAD() const {
  if (std::ranges::count(kCountriesWithOwnAds, countryCode) == 0) return;
  // Only ever switched on here; a country outside the list leaves the flag as it is.
  AdNetworkManager::Instance()->SelectedInterstitialCountryAD = true;
}

Routine PlayerDataManager::TickTimedData() {
  // Runs without end, giving way for a tenth of a second after each pass, so the data gets about
  // ten ticks a second.
  while (true) {
    for (const auto& time : listTimes) time->Tick();
    if (commonUserLocalData) commonUserLocalData->Tick();
    co_await Seconds(kTickSeconds);
  }
}

void PlayerDataManager::OnApplicationPause(bool paused) {
  // Flushes what setters such as SetLevelStreakFailCount and SaveOptionSound wrote without saving,
  // before the app may be ended in the background.
  if (paused) Prefs().Save();
}

void PlayerDataManager::OnApplicationQuit() { Prefs().Save(); }

// ---- Coins and boosters

void PlayerDataManager::IncreaseCoin(int incCoin) { SetCoin(SaturatedSum(Coin, incCoin)); }

// Widened to 64 bits before the sign is turned: negating the lowest int, -2147483648, would
// overflow an int.
void PlayerDataManager::DecreaseCoin(int decCoin) { SetCoin(SaturatedSum(Coin, -std::int64_t{decCoin})); }

// Both coin changes pass through here, so the member, the saved value and the sync request stay
// together.
void PlayerDataManager::SetCoin(int coin) {
  Coin = coin;
  SaveCoinData();
}

void PlayerDataManager::SaveCoinData() {
  Prefs().SetInt(key::kCoin, Coin);
  Prefs().Save();
  MarkForSync();
}

void PlayerDataManager::RewardServerItem(ServerItemIndex itemIndex, int count, ItemEarnedBy earnedBy, int gid,
                                         bool holdOnUpdateCoin) {
  // For boosters, gid and holdOnUpdateCoin play no part; the stock and its own event are handled
  // by IncreaseBoosterData.
  if (itemIndex != ServerItemIndex::Coin) {
    IncreaseBoosterData(itemIndex, count, earnedBy);
    return;
  }
  // Kept for the event, which reports both sides of the change: 100 coins plus 50 is sent as 100,
  // 50 and 150.
  const int before = Coin;
  IncreaseCoin(count);
  UIManager::holdOnUpdateCoin = holdOnUpdateCoin;
  AppEventManager::Instance()->SendAppEventCoinEarned(gid, before, count, Coin, earnedBy);
}

void PlayerDataManager::IncreaseBoosterData(ServerItemIndex itemIndex, int incValue, ItemEarnedBy earnedBy) {
  IncreaseBoosterData(ServerDataTable::GetBoosterTypeFromServerItemIndex(itemIndex), incValue, earnedBy);
}

void PlayerDataManager::IncreaseBoosterData(BoosterType boosterType, int incValue, ItemEarnedBy earnedBy) {
  // Also guards the indexing of BoosterCount below, since a type without stock has no place there.
  if (!IsStockedBooster(boosterType)) return;
  // Sent before the update, so the event carries the stock as it was before the gain.
  AppEventManager::Instance()->SendAppEventInGameItemEarned(boosterType, earnedBy, incValue, 0,
                                                            BoosterCount[boosterType]);
  UpdateBoosterData(boosterType, SaturatedSum(BoosterCount[boosterType], incValue));
}

void PlayerDataManager::UpdateBoosterData(BoosterType boosterType, int count) {
  if (!IsStockedBooster(boosterType)) return;
  // A spend larger than the stock ends at 0, not below.
  BoosterCount[boosterType] = std::max(0, count);
  SaveBoosterData();
  RefreshBoosterBar();
}

void PlayerDataManager::SaveBoosterData() {
  // Writes all kinds even when one changed, so callers need not say which.
  for (int kind = 0; kind < kBoosterKinds; ++kind) Prefs().SetInt(key::Booster(kind), BoosterCount[kind]);
  Prefs().Save();
  MarkForSync();
}

void PlayerDataManager::CheatGetMoreBooster() {
  // Changes the array directly, so all kinds are saved and synced once instead of once per kind.
  for (int& stock : BoosterCount) stock = SaturatedSum(stock, 1);
  SaveBoosterData();
  RefreshBoosterBar();
}

int PlayerDataManager::GetBoosterUiIndexesFromBoosterType(BoosterType boosterType, bool needException) {
  const auto place = std::ranges::find(enableBoosterIndexes, boosterType);
  // With needException an absent type gives 0, which is also the first place; without it the
  // result is -1, which callers can tell apart.
  if (place == enableBoosterIndexes.end()) return needException ? 0 : -1;
  return static_cast<int>(place - enableBoosterIndexes.begin());
}

int PlayerDataManager::GetPreBoosterIndex(BoosterType boosterType) {
  const auto slot = std::ranges::find(enablePreBoosterIndexes, boosterType);
  // An absent type gives 0, the same as the first slot.
  return slot == enablePreBoosterIndexes.end() ? 0 : static_cast<int>(slot - enablePreBoosterIndexes.begin());
}

std::string PlayerDataManager::GetRewardCountValue(ServerItemIndex /*itemIndex*/, int count) {
  return fmt::format("x {}", count);
}

// ---- Purchases

void PlayerDataManager::SavePayInfo() {
  // StepPackageIndex is not part of this; IncStepPackageIndex saves it by itself.
  Prefs().SetInt(key::kPayCount, PayCount);
  Prefs().SetFloat(key::kPayTotal, PayTotalDollar);
  Prefs().SetInt64(key::kPayDate, LastPayUnixTimeStamp);
  Prefs().SetBool(key::kDoubleShop, EnabledDoubleShopCoin);
  Prefs().Save();
  MarkForSync();
}

void PlayerDataManager::IncStepPackageIndex() {
  // Capped before the addition: 2 becomes 3, 3 becomes 4, and 4 stays 4.
  StepPackageIndex = std::min(kLastStepPackage - 1, StepPackageIndex) + 1;
  Prefs().SetInt(key::kStepPackage, StepPackageIndex);
  Prefs().Save();
  MarkForSync();
}

void PlayerDataManager::SetBuyBoosterPack(BoosterPackType packType) {
  // Noted in two places: this table for the server, and the preference below, which is what
  // HasBoughtBoosterPack reads.
  dicSyncToServerEtc[key::BoughtPack(packType)] = 1;
  Prefs().SetBool(key::BoughtPack(packType), true);
  Prefs().Save();
}

bool PlayerDataManager::HasBoughtBoosterPack(BoosterPackType packType) {
  return Prefs().GetBool(key::BoughtPack(packType));
}

// ---- Progress

void PlayerDataManager::UpdateLevelScore(int gid, int score, int starPoint) {
  // A level not seen before starts at 0 through the map's indexing. A replay never lowers a best:
  // 200 after 300 leaves 300.
  dicPlayedLevelScore[gid] = std::max(dicPlayedLevelScore[gid], score);
  dicPlayedLevelStarPoint[gid] = std::max(dicPlayedLevelStarPoint[gid], starPoint);

  // Only the level the player stands on moves progress; replaying an earlier one just updates its
  // bests.
  if (gid == CurrentLevelNo) {
    // Level 10 sets the bonus flag alone. Level 15 sets the spin flag, and only while a season
    // spin event is running.
    if (!AllLevelCleared && gid % kBonusLevelEvery == 0) {
      isBonusLevelClear = true;
    } else if (!AllLevelCleared && gid % kSeasonSpinLevelEvery == 0 &&
               SeasonSpinEventData::GetCurrentEvent() != SeasonSpinEvent::None) {
      isSeansonSpinEventLevelClear = true;
    }
    // A limit that has fallen below the player holds them where they are; it never takes levels away.
    if (gid < ServerDataTable::GetLimitLevel()) {
      // With a limit of 50, clearing 49 moves on to 50; clearing 50 stays there and sets
      // AllLevelCleared.
      ++CurrentLevelNo;
    } else {
      AllLevelCleared = true;
    }
  }
  // Comes after the step above, so the stored level number is the new one.
  SaveLocalScoreAndStarPoint();
}

bool PlayerDataManager::AdvanceToNewLevel() {
  // Moves a player who finished everything once the limit has risen: standing on 50 with a new
  // limit of 60 gives 51. In any other case nothing changes and the result is false.
  if (!AllLevelCleared || CurrentLevelNo >= ServerDataTable::GetLimitLevel()) return false;
  AllLevelCleared = false;
  ++CurrentLevelNo;
  SaveCurrentLevel();
  // The raised limit is in the cache already; were this left for a later flush, a sudden end would strand the
  // player on the old last level, with no tables reply to move them on.
  Prefs().Save();
  return true;
}

// Does not flush, so both callers follow it with Prefs().Save().
void PlayerDataManager::SaveCurrentLevel() {
  Prefs().SetInt(key::kLevel, CurrentLevelNo);
  Prefs().SetBool(key::kAllCleared, AllLevelCleared);
  MarkForSync();
}

void PlayerDataManager::SaveLocalScoreAndStarPoint() {
  // Keeps the level count passed below from going negative.
  if (CurrentLevelNo <= 0) return;
  SavePerLevel(key::kScores, dicPlayedLevelScore, CurrentLevelNo - 1);
  SavePerLevel(key::kStars, dicPlayedLevelStarPoint, CurrentLevelNo - 1);
  SaveCurrentLevel();
  Prefs().Save();
}

void PlayerDataManager::SetLevelStreakFailCount(int count) {
  lastLevelStreakFailCount = count;
  // Left unflushed; the next Save writes it out.
  Prefs().SetInt(key::kFailStreak, count);
}

// ---- Options and events

void PlayerDataManager::SaveOptionSound() {
  Prefs().SetBool(key::kMusic, IsOnSoundBGM);
  Prefs().SetBool(key::kEffects, IsOnSoundEffect);
  ApplyOptionSound();
}

void PlayerDataManager::ApplyOptionSound() const {
  // Music is silenced through its volume, while effects have an off switch, hence the negation on
  // the next line.
  Sound().SetMusicVolume(IsOnSoundBGM ? 1 : 0);
  Sound().SetEffectsOff(!IsOnSoundEffect);
}

void PlayerDataManager::SaveSlotGameData() { Prefs().SetInt(key::kSlotGauge, SlotLuckyGaugeValue); }

void PlayerDataManager::SaveSaintSlotGameData() { Prefs().SetInt(key::kSaintSlotGauge, SaintSlotLuckyGaugeValue); }

void PlayerDataManager::LoadLastDailyBonusDate() {
  // With no readable date the last bonus is taken to be a day old, so a new player is not treated
  // as having just received it.
  lastRecvDailyBonusDateTime =
      ParseDateTime(Prefs().GetString(key::kDailyBonus)).value_or(Clock::Now() - std::chrono::days(1));
}

void PlayerDataManager::SetDailyBonusReceived() {
  lastRecvDailyBonusDateTime = Clock::Now();
  StoreNow(key::kDailyBonus);
  MarkForSync();
}

// ---- Identity and sessions

std::string PlayerDataManager::GetDeviceID() {
  // Looks in memory first, then in preferences, and asks the device last. The device's answer is
  // stored, so the id stays the same on later runs even if the device were to report another.
  if (deviceID->empty()) deviceID = Prefs().GetString(KEY_DEVICE_ID);
  if (deviceID->empty()) {
    deviceID = Device().Info().uniqueId;
    Prefs().SetString(KEY_DEVICE_ID, *deviceID);
  }
  return *deviceID;
}

std::string PlayerDataManager::GetSessionStartDateTimeString() { return Prefs().GetString(key::kSessionStart); }

// Leaves the flush to a later Save, like the end time below.
void PlayerDataManager::SetSessionStartDateTimeString() { StoreNow(key::kSessionStart); }

std::string PlayerDataManager::GetSessionEndDateTimeString() { return Prefs().GetString(key::kSessionEnd); }

void PlayerDataManager::SetSessionEndDateTimeString() { StoreNow(key::kSessionEnd); }

std::string PlayerDataManager::GetJsonSaveDataForBackup() const {
  // Uses the preference names as JSON keys. Only the device id, the level and the booster stock
  // are included; coins, scores and purchases are not.
  nlohmann::json backup = {{KEY_DEVICE_ID, GetDeviceID()}, {key::kLevel, CurrentLevelNo}};
  for (int kind = 0; kind < kBoosterKinds; ++kind) backup[key::Booster(kind)] = BoosterCount[kind];
  return ToJsonText(backup);
}

}  // namespace trellway
