/*
 * Counts waiting replies down and runs those that are due, each removed from the list first.
 */
#include "platform/standins/reply_queue.h"

#include "engine/time.h"

namespace trellway {

void ReplyQueue::Post(double seconds, Action reply, Urgency urgency) {
  pending.push_back({seconds, std::move(reply), urgency});
}

bool ReplyQueue::IsIdle() const { return std::ranges::count(pending, Urgency::Awaited, &Pending::urgency) == 0; }

void ReplyQueue::Update(double seconds) {
  std::vector<Action> due;
  for (Pending& each : pending) {
    each.secondsLeft -= seconds;
    if (each.secondsLeft < kTimeTolerance) due.push_back(std::exchange(each.reply, nullptr));
  }
  std::erase_if(pending, [](const Pending& each) { return !each.reply; });
  // Run last, because a reply may Post another: that would grow pending under the loop above, and
  // here it simply waits for the next Update.
  for (const Action& reply : due) Guarded("service reply", reply);
}

}  // namespace trellway
