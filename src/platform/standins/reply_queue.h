// Holds the stand-ins' answers back until a later frame, as a real service would.
#pragma once

#include <vector>

#include "engine/event.h"

namespace trellway {

class ReplyQueue {
 public:
  // Nobody waits for a background reply, so the queue counts as idle with one pending.
  enum class Urgency { Awaited, Background };

  // Runs `reply` after that many unscaled seconds, and never in this frame. Replies due together keep their order.
  void Post(double seconds, Action reply, Urgency urgency = Urgency::Awaited);
  void Update(double seconds);
  bool IsIdle() const;

 private:
  struct Pending {
    double secondsLeft = 0;
    Action reply;
    Urgency urgency = Urgency::Awaited;
  };

  std::vector<Pending> pending;
};

}  // namespace trellway
