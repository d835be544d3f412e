/*
 * Verifies the pending status through the reply queue, unless SetStatus has changed it by then.
 */
#include "platform/standins/reachability_standin.h"

namespace trellway {

ReachabilityStandin::ReachabilityStandin(ReplyQueue& replies) : replies(replies) {
  replies.Post(0, [this] {
    if (status == NetStatus::PendingVerification) SetStatus(NetStatus::NetVerified);
  });
}

void ReachabilityStandin::SetStatus(NetStatus next, std::string error) {
  if (std::exchange(status, next) == next) return;
  lastError = std::move(error);
  replies.Post(0, [this, next] {
    // Runs over a copy, since a listener may add another while it is called.
    for (const auto& listener : std::vector(listeners)) listener(next);
  });
}

}  // namespace trellway
