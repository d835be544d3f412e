// A network that is pending at first and verified a frame later, until a test says otherwise.
#pragma once

#include "platform/services/reachability.h"
#include "platform/standins/reply_queue.h"

namespace trellway {

class ReachabilityStandin : public ReachabilityService {
 public:
  explicit ReachabilityStandin(ReplyQueue& replies);

  NetStatus Status() const override { return status; }
  std::string LastError() const override { return lastError; }
  void OnStatusChanged(Owned<NetStatus> listener) override { listeners.push_back(std::move(listener)); }

  // Takes effect at once and is announced a frame later. While Offline, requests and the other stand-ins fail.
  void SetStatus(NetStatus next, std::string error = {});
  bool IsOffline() const { return status == NetStatus::Offline; }

 private:
  ReplyQueue& replies;
  NetStatus status = NetStatus::PendingVerification;
  std::string lastError;
  std::vector<Owned<NetStatus>> listeners;
};

}  // namespace trellway
