// What the senders in this folder share: the groups of parameters that go together, and a few short forms.
#pragma once

#include <array>
#include <numeric>

#include "services/analytics/app_event_common_parameters.h"
#include "services/analytics/app_event_manager.h"
#include "services/analytics/app_event_parameters.h"
#include "shell/util/enum_name.h"

namespace trellway::senders {

using namespace AppEventCommonParam;
using Common = AppEventCommonParameters;
using Parameters = AppEventParameters;

constexpr std::array kTimeStamp = {TIME_STAMP_DAY, TIME_STAMP_TIME_IN_A_DAY};
constexpr std::array kAccount = {PLAYER_UID, PLAYER_LOGGED_IN_AS};
constexpr std::array kProgress = {PLAYER_LEVEL_HIGHEST_PLAYABLE, PLAYER_STAGE_HIGHEST_PLAYABLE};
constexpr std::array kSpending = {PLAYER_TOTAL_SPENT_IN_DOLLAR, PLAYER_TOTAL_PURCHASE_COUNT};
constexpr std::array kAbsence = {PLAYER_HOURS_SINCE_LAST_SESSION_END, PLAYER_DAYS_SINCE_LAST_SESSION_END};
constexpr std::array kDaysSince = {PLAYER_DAYS_SINCE_INSTALL, PLAYER_DAYS_SINCE_LAST_PURCHASE,
                                   PLAYER_DAYS_SINCE_LAST_LOGIN};
constexpr std::array kSession = {SESSION_TIME_IN_SECONDS, SESSION_COUNT_PLAY, SESSION_COUNT_CLEAR, SESSION_COUNT_FAIL};

constexpr std::array kLevelNumber = {STAGE_NUMBER, LEVEL_NUMBER};
constexpr std::array kLevelKind = {STAGE_NUMBER, LEVEL_NUMBER, LEVEL_GAME_MODE, LEVEL_PLAY_TYPE};

constexpr std::nullopt_t kNoValue = std::nullopt;

template <class Enum>
std::string TextOf(Enum value) {
  return AppEventManager::GetLogTypeString(EnumName(value));
}

inline int Sum(std::span<const int> counts) { return std::accumulate(counts.begin(), counts.end(), 0); }

// A code of 1 for yes and 0 for no; any other stands for no answer.
inline const char* YesNoOrNone(int code) {
  if (code == 1) return "YES";
  return code == 0 ? "NO" : "N/A";
}

}  // namespace trellway::senders
