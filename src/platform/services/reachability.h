// Tells whether the device can reach the network.
#pragma once

#include <string>

#include "engine/event.h"

namespace trellway {

enum class NetStatus { Offline = 0, PendingVerification = 1, Error = 2, Mismatch = 3, NetVerified = 4 };

class ReachabilityService {
 public:
  virtual ~ReachabilityService() = default;

  virtual NetStatus Status() const = 0;
  virtual std::string LastError() const = 0;
  virtual void OnStatusChanged(Owned<NetStatus> listener) = 0;
};

ReachabilityService& Reachability();

}  // namespace trellway
