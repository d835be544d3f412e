// The preference keys of the analytics counters.
#pragma once

#include <string>

namespace trellway {

enum class StringIndex {
  OCCTokenCount,
  OCCEnterDungeon,
  OCCLastDungeonOpenTime,
  OCCID,
  OCCDidAnyBoosterUse,
  OCCDidUseRetryChance,
  OCCIsClearOneCoinChallenge,
  OCCIsOpeningDungeon,
  OCCCurrentLevel,
  OCCDungeonOpenCount,
  OCCFirstGetTokenTime,
  OCCTokenCountSwitch,
  OCCLevelCountForTokenTime,
  OCCDungeonLevelFailCount,
  OCCDungeonLevelPlayCount,
  OCCClearCountPerDungeonLevel,
  OCCFailCountPerDungeonLevel,
  OCCMidRewardCountInDungeon,
  OCCMidRewardCountInEvent,
  OCCMidRewardFailedCount,
  AbnormalTermination,
  IsDecreasingLife,
  IsResetOneCoinChallenge,
  LastPlayedGid,
  LastQuestResetTime,
  HowManyTimesInAWeekResetQuest,
  LastResetQuestCountTime,
};

struct LocalDataString {
  // Throws std::out_of_range for a value that is not listed.
  static std::string GetString(StringIndex index);
};

}  // namespace trellway
