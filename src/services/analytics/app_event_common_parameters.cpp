/*
 * Fills analytics events with the parameters that many of them share. SetCommonParamList goes
 * through the lists an event asks for, and SetParam or SetParamIncGID works out each value at that
 * moment from the player data, the session's counters, the device and the clock. Nothing is
 * cached, so the same parameter can differ between two events. The helpers above them hold the
 * calculations, and the day counts all rest on CalendarDaysBetween.
 */
#include "services/analytics/app_event_common_parameters.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "data/player_data_manager.h"
#include "data/server_data_table.h"
#include "engine/screen.h"
#include "level/map_data.h"
#include "platform/preferences.h"
#include "platform/services/device.h"
#include "services/analytics/app_event_manager.h"
#include "services/analytics/app_event_parameters.h"
#include "services/build_number.h"
#include "services/global_setting.h"
#include "shell/scenes/scene_control_manager.h"
#include "shell/util/enum_name.h"
#include "shell/util/utils.h"

namespace trellway {
namespace {

using Common = AppEventCommonParameters;

// The preference that holds the install time as a Unix timestamp.
constexpr char kInstallTime[] = "WDate";
// Indexed with the result of DayOfWeek, so the order has to match its numbering.
constexpr std::array kDayNames = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
constexpr int kTimeOfDayStepMinutes = 30;
constexpr int kSessionTimeStepSeconds = 10;
constexpr int kSecondsPerMinute = 60;

// What a count of hours or days reads when there is nothing to count from, or the clock has been put back.
constexpr int kNever = -1;
// The values for a clock put back differ from kNever, so a report can tell "no earlier date" from
// "a date in the future".
constexpr int kHoursInTheFuture = -100;
constexpr int kDaysInTheFuture = -101;

const PlayerDataManager& Player() { return *PlayerDataManager::Instance(); }

// Counts midnights passed, not periods of 24 hours: from 23:50 to 00:10 the next day is 1. A later
// date that lies before the earlier one gives 0, so callers that must notice a future date have to
// test for it themselves.
int CalendarDaysBetween(DateTime earlier, DateTime later) {
  return std::max(0, static_cast<int>(TotalDays(StartOfDay(later) - StartOfDay(earlier))));
}

// A player who has reached the last level counts as standing beyond it.
int HighestPlayableLevel() {
  const int level = Player().CurrentLevelNo;
  // With a limit of 300, level 299 stays 299 but 300 becomes 301. SetParamIncGID can then count
  // level 300 as cleared, because 300 < 301.
  return level == ServerDataTable::GetLimitLevel() ? level + 1 : level;
}

std::string TimeOfDay() {
  const DateParts now = PartsOf(Clock::Now());
  // Rounds down to the half hour: at 14:47, 47 % 30 is 17, which gives 14:30.
  return fmt::format("{:02}:{:02}", now.hour, now.minute - now.minute % kTimeOfDayStepMinutes);
}

std::string DateOfInstall() {
  const DateParts day = PartsOf(Utils::UnixTimeStampToDateTime(static_cast<double>(Prefs().GetInt64(kInstallTime))));
  return fmt::format("{:04}{:02}{:02}", day.year, day.month, day.day);
}

int SessionSeconds() {
  const auto seconds = Utils::ConvertToTimestamp(Clock::UtcNow()) - AppEventManager::Instance()->startTimeAfterLogin;
  // Rounds up to the next ten seconds: 41 gives 50, and 40 stays 40. The conversion to double
  // keeps the fraction that ceil needs.
  return static_cast<int>(std::ceil(static_cast<double>(seconds) / kSessionTimeStepSeconds)) * kSessionTimeStepSeconds;
}

int DaysSinceLastLogin() {
  // Tested before counting, because GetDurationLocalDays would turn a future date into 0, the same
  // as a login today.
  if (Clock::Now() < Player().lastLoginDateTime) return kDaysInTheFuture;
  return Player().IsFirstAppInstall ? kNever : Common::GetDurationLocalDays(Player().lastLoginDateTime);
}

int HoursSinceLastSession() {
  const auto end = ParseDateTime(PlayerDataManager::GetSessionEndDateTimeString());
  // There is no end to count from when the stored text does not parse as a date.
  if (!end) return kNever;
  const int hours = static_cast<int>(TotalHours(Clock::Now() - *end));
  return hours < 0 ? kHoursInTheFuture : hours;
}

int DaysSinceLastSession() {
  const auto end = ParseDateTime(PlayerDataManager::GetSessionEndDateTimeString());
  if (!end) return kNever;
  return Clock::Now() < *end ? kDaysInTheFuture : Common::GetDurationLocalDays(*end);
}

float AveragePrice() {
  constexpr float kTenths = 10;
  // Rounds to one decimal: 14.97 over 3 purchases is 4.99, which becomes 5.0. It divides by
  // PayCount, so SetParam calls it only for a paying user and stores 0 for others.
  return std::round(Player().PayTotalDollar / static_cast<float>(Player().PayCount) * kTenths) / kTenths;
}

int DaysSinceLastPurchase() {
  // The payment time is a Unix timestamp, so this counts UTC days, unlike the login and session
  // counts, which use local ones.
  return Player().PayCount == 0 ? kNever : Common::GetDurationDays(Player().LastPayUnixTimeStamp);
}

SceneType CurrentScene() { return SceneControlManager::Instance()->CurrentSceneType; }

std::string Orientation() { return Screen::Width() > Screen::Height() ? "Landscape" : "Portrait"; }

std::string Resolution() { return fmt::format("{:.0f}x{:.0f}", Screen::Width(), Screen::Height()); }

std::string FullVersion() {
  return GlobalSetting::ConfigData->AppVersion + "." + BuildNumber::GetJenkinsBuildVersion();
}

std::string OrNotApplicable(const std::string& text) { return text.empty() ? "N/A" : text; }

}  // namespace

// Stores one parameter, or nothing for those in the last group of cases. The switch has no
// default, which lets a compiler warn when a new enumerator is not handled.
void AppEventCommonParameters::SetParam(AppEventParameters& dicParam, ParamType paramType) {
  using enum ParamType;
  // The key comes from the enumerator's own name, so renaming one, even to correct its spelling,
  // changes what the receiving side gets.
  const auto store = [&](const auto& value) { dicParam.Set(EnumName(paramType), value); };
  const PlayerDataManager& player = Player();
  const AppEventTempBox& box = AppEventManager::m_TempBox;

  // clang-format off
  switch (paramType) {
    case TIME_STAMP_DAY:                      return store(kDayNames.at(DayOfWeek(Clock::Now())));
    case TIME_STAMP_TIME_IN_A_DAY:            return store(TimeOfDay());
    case WHERE:                               return store(GetWhereSceneType(CurrentScene()));
    case NEEDED_COINS_FOR_WHAT:               return store(GetCoinNeedForWhatString(box.coinCategory));
    case DYNAMIC_BALANCING:                   return store("NORMAL");

    case PLATFORM:                            return store(GetPlatformName());
    case OS_VERSION:                          return store(Device().Info().operatingSystem);
    case DEVICE_MODEL:                        return store(Device().Info().model);
    case DEVICE_ID:                           return store(PlayerDataManager::GetDeviceID());
    case ORIENTATION:                         return store(Orientation());
    case SCREEN_RESOLUTION:                   return store(Resolution());
    case VERSION_MOBILE_CLIENT:               return store(FullVersion());

    case PLAYER_COIN_BALANCE_BEFORE_EVENT:    return store(player.Coin);
    case PLAYER_ITEM_REMAINS_MAGICHAMMER:     return store(player.BoosterCount[BoosterType::Hammer]);
    case PLAYER_ITEM_REMAINS_CANDYBOMB:       return store(player.BoosterCount[BoosterType::CandyPack]);
    case PLAYER_LEVEL_HIGHEST_PLAYABLE:       return store(HighestPlayableLevel());

    case DID_PLAYER_EVER_PAY:                 return store(player.IsPayUser());
    case PLAYER_TOTAL_SPENT_IN_DOLLAR:        return store(player.PayTotalDollar);
    case PLAYER_TOTAL_PURCHASE_COUNT:         return store(player.PayCount);
    case PLAYER_AVERAGE_PRICE_PER_PURCHASE:   return player.IsPayUser() ? store(AveragePrice()) : store(0);
    case PLAYER_DAYS_SINCE_LAST_PURCHASE:     return store(DaysSinceLastPurchase());

    case PLAYER_DATE_OF_INSTALL:              return store(DateOfInstall());
    case PLAYER_DAYS_SINCE_INSTALL:           return store(GetDurationAfterAccountCreated());
    case PLAYER_DAYS_SINCE_LAST_LOGIN:        return store(DaysSinceLastLogin());
    case PLAYER_HOURS_SINCE_LAST_SESSION_END: return store(HoursSinceLastSession());
    case PLAYER_DAYS_SINCE_LAST_SESSION_END:  return store(DaysSinceLastSession());

    case IS_FIRST_SESSION:                    return store(player.IsFirstSession);
    case SESSION_TIME_IN_SECONDS:             return store(SessionSeconds());
    // Divides seconds that are already rounded up, so 55 seconds count as 60 and give 1 minute,
    // while 45 count as 50 and give 0.
    case SESSION_TIME_IN_MINUTES:             return store(SessionSeconds() / kSecondsPerMinute);
    case SESSION_COUNT_PLAY:                  return store(box.sessionGamePlayCount);
    case SESSION_COUNT_CLEAR:                 return store(box.sessionGameClearCount);
    case SESSION_COUNT_FAIL:                  return store(box.sessionGameFailCount);
    case SESSION_SPENT_COIN:                  return store(box.TotalSpentCoin);
    case SESSION_SPENT_INGAME_ITEMS:          return store(box.TotalSpendInGameItemsCount);
    case PREVIOUSLY_CLEARED_COUNT:            return store(box.prevGameClearCount);
    case PREVIOUSLY_FAIL_COUNT:               return store(box.prevGameFailCount);
    case NUMBER_OF_ITEMS_USED:                return store(static_cast<int>(box.listUsedBoosterOrder.size()));

    // Rests on the same string as AD_NETWORK, so true here goes together with "N/A" there.
    case IS_ORGANIC_PRESUMABLY:               return store(adNetworkName->empty());
    case AD_NETWORK:                          return store(OrNotApplicable(adNetworkName));
    case AD_CAMPAIGN_NAME:                    return store(OrNotApplicable(adCampaignName));
    // clang-format on

    // The receiving side expects these, though the game has no such thing.
    case PLAYER_LIFE_REMAINS:
    case PLAYER_NUMBER_OF_GAME_FRIENDS:
    case PLAYER_WATER_REMAINS_BEFORE_EVENT:
    case PLAYER_STARCANDY_REMAINS_BEFORE_EVNET:
    case PLAYER_RESOURCE_REMAINS_WATER:
    case PLAYER_RESOURCE_REMAINS_STARCANDY:
      return store(0);

    // These leave the event untouched: no key is set, unlike the zeros above.
    case PLAYER_UID:
    case PLAYER_LOGGED_IN_AS:
    case PLAYER_ITEM_REMAINS_CANDYCRANE:
    case PLAYER_STAGE_HIGHEST_PLAYABLE:
    case BUFFS_APPLIED:
    case AVERAGE_STARS_EARNED:
    case Max:
      return;
  }
}

// Like SetParam, but for values that depend on a level; gid may be -1 when there is none.
void AppEventCommonParameters::SetParamIncGID(AppEventParameters& dicParam, ParamTypeIncGID paramType, int gid) {
  using enum ParamTypeIncGID;
  constexpr int kNoLevel = -1;
  const auto store = [&](const auto& value) { dicParam.Set(EnumName(paramType), value); };

  switch (paramType) {
    case LEVEL_NUMBER:
    case LEVEL_NUMBER_LAST_PLAYED:
      return store(gid);
    case LEVEL_GAME_MODE:
      return store(EnumName(MapData::GetGoalTarget(gid)));
    case LEVEL_PLAY_TYPE:
      return store(AppEventManager::GetLevelPlayType(gid));
    case IS_FIRST_CLEAR:
      // Compares with the player's progress at the time of the call, so the answer for the same
      // level turns false once the player has moved on.
      return store(gid == HighestPlayableLevel());
    case IS_THIS_LEVEL_EVER_CLEARED:
      // Without the test for no level, -1 would be below the highest playable level and be
      // reported as cleared.
      return gid == kNoLevel ? store("N/A") : store(gid < HighestPlayableLevel());
    case STAGE_NUMBER:
    case STAGE_NUMBER_LAST_PLAYED:
    case Max:
      return;
  }
}

void AppEventCommonParameters::SetCommonParamList(AppEventParameters& dicParam, std::span<const ParamType> paramList,
                                                  std::span<const ParamTypeIncGID> paramGidList, int gid) {
  for (ParamType param : paramList) SetParam(dicParam, param);
  for (ParamTypeIncGID param : paramGidList) SetParamIncGID(dicParam, param, gid);
}

// Gives 0 on the day of the install, and after that the full 24-hour periods since then plus one:
// installed at 22:00 and asked at 10:00 the next day, 12 hours make 0 periods, so the result is 1.
// Without a stored install time it gives kNever.
int AppEventCommonParameters::GetDurationAfterAccountCreated() {
  const std::int64_t installTime = Prefs().GetInt64(kInstallTime);
  if (installTime <= 0) return kNever;
  // Converted to local time because both IsDifferentDay and the subtraction below compare it with
  // Clock::Now().
  const DateTime installed = Clock::ToLocal(Utils::UnixTimeStampToDateTime(static_cast<double>(installTime)));
  return IsDifferentDay(installed) ? static_cast<int>(TotalDays(Clock::Now() - installed)) + 1 : 0;
}

// Both ends are in UTC here, so the day changes at UTC midnight and not at the player's own.
int AppEventCommonParameters::GetDurationDays(std::int64_t oldUnixTimeStamp) {
  return CalendarDaysBetween(Utils::UnixTimeStampToDateTime(static_cast<double>(oldUnixTimeStamp)), Clock::UtcNow());
}

// Expects a local time, since it is compared with the local clock.
int AppEventCommonParameters::GetDurationLocalDays(DateTime oldDateTime) {
  return CalendarDaysBetween(oldDateTime, Clock::Now());
}

// True only for an earlier day; a date in the future counts as 0 days and gives false.
bool AppEventCommonParameters::IsDifferentDay(DateTime oldDateTime) { return GetDurationLocalDays(oldDateTime) > 0; }

}  // namespace trellway
