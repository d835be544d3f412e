// The device that the game runs on: what it is, its browser, and the bridge to its native plug-ins.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/event.h"

namespace trellway {

using PluginValue = std::variant<std::monostate, bool, int, std::int64_t, std::string>;

struct PluginCall {
  bool operator==(const PluginCall&) const = default;

  std::string className;
  std::string method;
  std::vector<PluginValue> arguments;
};

struct DeviceInfo {
  std::string uniqueId;
  std::string model;
  std::string name;
  std::string operatingSystem;
};

class DeviceService {
 public:
  virtual ~DeviceService() = default;

  virtual const DeviceInfo& Info() const = 0;
  virtual void RequestAdvertisingId(Owned<const std::string&> done) = 0;

  // Only web addresses are opened; anything else, the empty one included, is ignored.
  virtual void OpenUrl(const std::string& url) = 0;

  // Calls a static method of a plug-in class, such as "showToast" or "SetLocalNoti". Throws what the plug-in throws.
  virtual PluginValue CallPlugin(PluginCall call) = 0;
};

DeviceService& Device();

}  // namespace trellway
