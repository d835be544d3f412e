/*
 * Answers the game's device calls on a desktop or with no desktop at all. CallPlugin matches a
 * method name to a small effect on the public lists, the clipboard or a toast; an unknown name is
 * recorded and gets a default value. Replies that take time go through the reply queue.
 */
#include "platform/standins/device_standin.h"

#include <random>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include "engine/diagnostics/log.h"
#include "platform/standins/sheet.h"

namespace trellway {
namespace {

constexpr double kToastSeconds = 2;
constexpr int kFullMediaVolume = 15;

// What a phone answers when its owner has opted out of tracking.
constexpr char kAdvertisingId[] = "00000000-0000-0000-0000-000000000000";

// The id is random, not the machine's: the game stores the first one it is given.
DeviceInfo DescribeDesktop() {
  std::random_device random;
  utsname system{};
  uname(&system);
  // Four 32-bit numbers padded to 8 hex digits each give 32 digits, the length of the headless id.
  return {.uniqueId = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()),
          .model = fmt::format("Desktop {}", system.machine),
          .name = "Desktop",
          .operatingSystem = fmt::format("{} {}", system.sysname, system.release)};
}

DeviceInfo DescribeHeadless() {
  return {.uniqueId = "0123456789abcdef0123456789abcdef",
          .model = "Headless",
          .name = "Headless",
          .operatingSystem = "Linux"};
}

}  // namespace

DeviceStandin::DeviceStandin(ReplyQueue& replies, const Settings& settings, bool usesDesktop)
    : replies(replies),
      settings(settings),
      usesDesktop(usesDesktop),
      info(usesDesktop ? DescribeDesktop() : DescribeHeadless()) {}

void DeviceStandin::RequestAdvertisingId(Owned<const std::string&> done) {
  replies.Post(0, [done = std::move(done)] { done(kAdvertisingId); });
}

void DeviceStandin::OpenUrl(const std::string& url) {
  // Addresses come from servers, and the desktop would as readily start a program for a file or another scheme.
  if (!url.starts_with("https://") && !url.starts_with("http://")) return;
  // Noted before the browser is tried, so the list also holds addresses that failed to open or had
  // no desktop to open on; refused schemes are absent.
  openedUrls.push_back(url);
  if (usesDesktop && SDL_OpenURL(url.c_str()) != 0) LogWarning("cannot open a browser: {}", SDL_GetError());
}

std::string DeviceStandin::ClipboardText() const {
  if (!usesDesktop) return clipboard;
  char* text = SDL_GetClipboardText();
  // SDL hands over a buffer that the caller must free, so the text is copied first; null becomes
  // an empty string.
  std::string copied = text ? text : "";
  SDL_free(text);
  return copied;
}

PluginValue DeviceStandin::CallPlugin(PluginCall call) {
  pluginCalls.push_back(call);
  if (script.pluginsThrow) throw std::runtime_error(fmt::format("{}.{} failed", call.className, call.method));

  if (call.method == "getMediaVolume") return kFullMediaVolume;
  if (call.method == "GetPackageName") return settings.bundleName;
  if (call.method == "GetAutorotateSetting") return 0;
  if (call.method == "showToast") {
    ShowToast(std::get<std::string>(call.arguments.at(0)));
  } else if (call.method == "SetTextToClipboard") {
    clipboard = std::get<std::string>(call.arguments.at(0));
    if (usesDesktop) SDL_SetClipboardText(clipboard.c_str());
  } else if (call.method == "SetLocalNoti") {
    // The id is the second argument here but the first in CancelLocalNoti. Scheduling an id twice
    // leaves one entry.
    scheduledNotifications.insert(std::get<int>(call.arguments.at(1)));
  } else if (call.method == "CancelLocalNoti") {
    scheduledNotifications.erase(std::get<int>(call.arguments.at(0)));
  }
  return {};
}

void DeviceStandin::ShowToast(const std::string& message) {
  if (toast) toast->Close();
  toast = Sheet::Open(kToast, message);
  // Holds its own sheet, not the toast member. With toasts at 0 and 1 seconds, the first timer
  // fires at 2, finds its sheet gone and leaves the second up until 3.
  const auto close = [shown = toast] {
    if (shown) shown->Close();
  };
  replies.Post(kToastSeconds, close, ReplyQueue::Urgency::Background);
}

}  // namespace trellway
