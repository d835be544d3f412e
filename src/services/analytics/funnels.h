// What a popup implements to report how far the player went towards a purchase or a rewarded ad.
#pragma once

#include "services/analytics/vocabulary.h"

namespace trellway {

class IAppEventPurchaseFunnel {
 public:
  virtual ~IAppEventPurchaseFunnel() = default;

  virtual void SendAppEventPurchaseFunnel(int beforeCoin, PurchaseReachedStep step) = 0;
};

class IAppEventAdWatchingFunnel {
 public:
  virtual ~IAppEventAdWatchingFunnel() = default;

  void SetAdCompletedStepReached(AdCompletedStepReached step) { adCompletedStepReached = step; }
  virtual void SendAppEventAdWatchingFunnel(int beforeLife, AdCompletedStepReached step) = 0;

 protected:
  // Remembers the step and sends it, with the balance and the seconds since the last funnel step.
  void SendAdWatchingStep(int beforeLife, AdCompletedStepReached step, AdRewardType adRewardType, int rewardCount,
                          AdAccessedBy adAccessedBy);

  AdCompletedStepReached adCompletedStepReached = AdCompletedStepReached::None;
};

}  // namespace trellway
