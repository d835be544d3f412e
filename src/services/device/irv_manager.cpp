#include "services/device/irv_manager.h"

#include "engine/diagnostics/log.h"
#include "meta/store/iap_manager.h"
#include "shell/util/enum_name.h"

namespace trellway {

void IRVManager::Start() { Reachability().OnStatusChanged({this, netStatusChanged}); }

void IRVManager::netStatusChanged(NetStatus newStatus) {
  LogInfo("network status: {}", EnumName(newStatus));
  if (newStatus == NetStatus::Error) LogInfo("network error: {}", Reachability().LastError());
  CheckCurrentNetStatus();
}

void IRVManager::CheckCurrentNetStatus() {
  if (CurrentNetStatus() != NetStatus::NetVerified) return;
  auto* store = IAPManager::Existing();
  if (store && store->IsStoreInitFailed) store->Initialize();
}

}  // namespace trellway
