// A phone played by the desktop: its clipboard and browser are real, a toast is drawn in the game, and notifications
// are only noted.
#pragma once

#include <set>

#include "platform/services/device.h"
#include "platform/settings.h"
#include "platform/standins/reply_queue.h"

namespace trellway {

class Sheet;

class DeviceStandin : public DeviceService {
 public:
  struct Script {
    bool pluginsThrow = false;
  };

  // Without the desktop it has fixed names and ids, and touches neither the clipboard nor the browser.
  DeviceStandin(ReplyQueue& replies, const Settings& settings, bool usesDesktop);

  const DeviceInfo& Info() const override { return info; }
  void RequestAdvertisingId(Owned<const std::string&> done) override;
  void OpenUrl(const std::string& url) override;
  PluginValue CallPlugin(PluginCall call) override;
  // The desktop's clipboard, or without the desktop what was last put on this one.
  std::string ClipboardText() const;

  Script script;
  std::vector<PluginCall> pluginCalls;
  std::vector<std::string> openedUrls;
  std::string clipboard;
  std::set<int> scheduledNotifications;

 private:
  void ShowToast(const std::string& message);

  ReplyQueue& replies;
  const Settings& settings;
  bool usesDesktop;
  DeviceInfo info;
  Ref<Sheet> toast;
};

}  // namespace trellway
