/*
 * Carries out the shared step of the rewarded-ad funnel: it stores the step on the popup and
 * passes it to the event manager.
 */
#include "services/analytics/funnels.h"

#include "data/player_data_manager.h"
#include "services/analytics/app_event_manager.h"

namespace trellway {

void IAppEventAdWatchingFunnel::SendAdWatchingStep(int beforeLife, AdCompletedStepReached step,
                                                   AdRewardType adRewardType, int rewardCount,
                                                   AdAccessedBy adAccessedBy) {
  SetAdCompletedStepReached(step);
  // The balance is read at this moment, so coins credited before the call are already in it.
  AppEventManager::Instance()->SendAppEventAdWatchingFunnel(step, AppEventManager::m_TempBox->SecondsSinceFunnelStep(),
                                                            beforeLife, PlayerDataManager::Instance()->Coin,
                                                            adRewardType, rewardCount, adAccessedBy);
}

}  // namespace trellway
