// The values of the parameters that events share, and the texts and day counts they are made of.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/date_time.h"
#include "engine/per_run.h"
#include "services/analytics/app_event_common_param.h"
#include "services/analytics/vocabulary.h"

namespace trellway {

class AppEventParameters;
enum class BoosterType;
enum class SceneType;
enum class ServerItemIndex;

struct AppEventCommonParameters {
  using ParamType = AppEventCommonParam::ParamType;
  using ParamTypeIncGID = AppEventCommonParam::ParamTypeIncGID;

  // A parameter that this game has no value for is left out.
  static void SetParam(AppEventParameters& dicParam, ParamType paramType);
  static void SetParamIncGID(AppEventParameters& dicParam, ParamTypeIncGID paramType, int gid);
  static void SetCommonParamList(AppEventParameters& dicParam, std::span<const ParamType> paramList,
                                 std::span<const ParamTypeIncGID> paramGidList = {}, int gid = 0);

  static std::string GetBoosterName(BoosterType type);
  static std::string GetCoinNeedForWhatString(CoinCategory category);
  static std::string GetCoinCategroyString(CoinCategory category);
  static std::string GetServerItemRewardType(ServerItemIndex itemIndex, bool forStepSpin);
  static std::string GerServerItemNameForAppEvent(ServerItemIndex itemIndex);
  static std::string GetServerItemRewardTypeSpecific(ServerItemIndex itemIndex, int rewardCount, int buffTime = 0);
  static std::string GetServerItemRewardTypeSpecificV2(ServerItemIndex itemIndex, int rewardCount);
  static std::string GetServerItemIndexName(ServerItemIndex itemIndex);
  static std::string GetYesOrNo(bool yes) { return yes ? "YES" : "NO"; }
  static std::string GetWhereSceneType(SceneType scene);
  static std::string GetPlatformName();

  // Days since the installation, counting a begun one; -1 when its time is not known.
  static int GetDurationAfterAccountCreated();
  // Calendar days since a moment, in UTC and in local time; 0 for one that is still to come.
  static int GetDurationDays(std::int64_t oldUnixTimeStamp);
  static int GetDurationLocalDays(DateTime oldDateTime);
  // Whether a local time lies on a day before today.
  static bool IsDifferentDay(DateTime oldDateTime);

  // The campaign that brought the player; empty for one who came by themselves.
  static inline PerRun<std::string> adNetworkName;
  static inline PerRun<std::string> adCampaignName;
};

}  // namespace trellway
