// Tells the game whether the network can be reached, and gives the store another try once it can.
#pragma once

#include "engine/singleton.h"
#include "platform/services/reachability.h"

namespace trellway {

class IRVManager : public MonoSingleton<IRVManager> {
 public:
  void Start() override;

  static NetStatus CurrentNetStatus() { return Reachability().Status(); }
  // Every other status counts as online.
  static bool IsOffline() { return CurrentNetStatus() == NetStatus::Offline; }
  static void CheckCurrentNetStatus();

 private:
  static void netStatusChanged(NetStatus newStatus);
};

}  // namespace trellway
