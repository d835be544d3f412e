/*
 * Builds and sends the events about interstitial and rewarded ads. Parameters are stacked in
 * layers: AdParameters gives the common ones, RewardParameters adds the balance and the texts
 * found in kRewardTexts, and a sender adds its own before SendAppEvent. Nothing is stored here;
 * the flag for having watched an ad is only read from the preferences.
 */
#include <algorithm>

#include <fmt/core.h>

#include "platform/preferences.h"
#include "services/analytics/senders/sender_support.h"

namespace trellway {

using namespace senders;

namespace {

// Serves both as the preference key and as the parameter name, so renaming it changes what is read
// as well as what is reported.
constexpr char kEverWatchedAd[] = "DID_PLAYER_EVER_WATCH_AD";

struct RewardTexts {
  AdRewardType type;
  const char* kind;
  const char* specific;  // "{}" stands for the count.
  // When true, RewardParameters adds SHOWN_TO_WHOM; rows that leave it out send no such parameter.
  bool namesAudience = false;
};

constexpr RewardTexts kRewardTexts[] = {
    {AdRewardType::Life, "Life", "Life +{}"},
    {AdRewardType::MessageLife, "Life", "Life +{}"},
    {AdRewardType::BonusLevelKey, "BounsKey", "BounsKey +{}"},
    {AdRewardType::Coin, "Coin", "Coin +{}"},
    {AdRewardType::ViralTime, "Time", "Time -10:00 "},
    {AdRewardType::SpecificTime, "Time", "Time +5:00:00"},
    {AdRewardType::Star, "Star, Cookie", "Star +1, Cookie +10"},
    {AdRewardType::OneCoin, "OneCoinRetry", "OneCoinRetry", true},
    {AdRewardType::Help, "None", "None", true},
    {AdRewardType::Package, "Etc", "", true},
};

// A type without a row is reported as "Etc" with an empty specific text. Returning a copy lets the
// fallback be built on the spot.
RewardTexts TextsOf(AdRewardType type) {
  const auto* row = std::ranges::find(kRewardTexts, type, &RewardTexts::type);
  return row != std::end(kRewardTexts) ? *row : RewardTexts{type, "Etc", ""};
}

Parameters AdParameters(AdAccessedBy accessedBy) {
  return Parameters()
      .Shared(kAccount, kTimeStamp, kProgress, kAbsence, DID_PLAYER_EVER_PAY, SESSION_COUNT_PLAY,
              PLAYER_DAYS_SINCE_INSTALL, WHERE, PLATFORM)
      .Set("ACCESSED_BY", TextOf(accessedBy));
}

Parameters RewardParameters(int coinsBefore, AdRewardType type, int count, AdAccessedBy accessedBy) {
  const RewardTexts texts = TextsOf(type);
  Parameters parameters = AdParameters(accessedBy);
  if (texts.namesAudience) parameters.Set("SHOWN_TO_WHOM", "ETC");
  // The pattern comes from the table at run time, hence fmt::runtime. Coin with a count of 5 gives
  // "Coin +5"; patterns without "{}" ignore the count.
  return parameters.CoinsBefore(coinsBefore)
      .Set(kEverWatchedAd, Prefs().GetBool(kEverWatchedAd))
      .Set("AD_REWARD_TYPE", texts.kind)
      .Set("AD_REWARD_TYPE_SPECIFIC", fmt::format(fmt::runtime(texts.specific), count));
}

}  // namespace

void AppEventManager::SendAppEventShowIntetstitialAD(AdAccessedBy adAccessedBy) {
  SendAppEvent("INTERSTITIAL_AD_WATCHING_M", kNoValue, AdParameters(adAccessedBy));
}

void AppEventManager::SendAppEventAdCompleteSimple(AdAccessedBy adAccessedBy) {
  SendAppEvent("REWARD_AD_WATCHING_COMPLETED_SIMPLE", kNoValue,
               AdParameters(adAccessedBy).Shared(PLAYER_COIN_BALANCE_BEFORE_EVENT));
}

void AppEventManager::SendAppEventAdCompleted(int /*beforeLife*/, int beforeCoin, AdRewardType adRewardType,
                                              int rewardCount, AdAccessedBy adAccessedBy) {
  SendAppEvent("REWARD_AD_WATCHING_COMPLETED_M_7", kNoValue,
               RewardParameters(beforeCoin, adRewardType, rewardCount, adAccessedBy));
}

void AppEventManager::SendAppEventAdWatchingFunnel(AdCompletedStepReached step, int popupOpenDurationTimeSec,
                                                   int /*beforeLife*/, int beforeCoin, AdRewardType adRewardType,
                                                   int rewardCount, AdAccessedBy adAccessedBy) {
  // The value is 1 for a completed ad and 0 for any other step, so its average is the completion
  // rate.
  SendAppEvent("REWARD_AD_CONVERSION_RATE_M_7", step == AdCompletedStepReached::Completed ? 1 : 0,
               RewardParameters(beforeCoin, adRewardType, rewardCount, adAccessedBy)
                   .Set("TIME_ELAPSED_SINCE_POPUP_OPENED", popupOpenDurationTimeSec)
                   .Set("AD_COMPLETED_STEP_REACHED", fmt::format("{}. {}", static_cast<int>(step), TextOf(step))));
}

}  // namespace trellway
