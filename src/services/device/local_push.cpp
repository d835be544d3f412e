#include "services/device/local_push.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/services/device.h"
#include "platform/settings.h"

namespace trellway {
namespace {

constexpr char packageName[] = "com.halvex.localpush.LocalNotification";
// The activity that a tapped notification opens.
constexpr char classname[] = "com.halvex.trellway.MainActivity";

constexpr std::int64_t kMillisecondsPerSecond = 1000;

struct NamedIds {
  int first;
  int last;
  std::string_view name;
  std::optional<int> dayZero;  // The name is followed by the days since this id.
};

constexpr NamedIds kNamedIds[] = {
    {1, 4, "RETENTION_D", 1},
    {6, 6, "LIFE_RESTORED_1"},
    {7, 7, "LIFE_LEFT_INBOX"},
    {8, 8, "LIFE_RESTORED_FULL"},
    {104, 128, "RETENTION_D", 100},
    {200, 299, "ENGAGEMENT_LUNCH_TIME"},
    {300, 399, "ENGAGEMENT_DINNER_TIME"},
    {400, 499, "ENGAGEMENT_BED_TIME"},
};

void Call(std::string method, std::vector<PluginValue> arguments = {}) {
  Device().CallPlugin({packageName, std::move(method), std::move(arguments)});
}

}  // namespace

void LocalPush::SetNotification(int id, const std::string& ticker, const std::string& title, const std::string& body,
                                int second) {
  if (!isInit || std::ranges::count(*ID, id) > 0) return;
  ID->push_back(id);
  Call("SetLocalNoti", {std::string(classname), id, ticker, title, body, second * kMillisecondsPerSecond});
}

void LocalPush::DeleteNotification(int id) {
  if (isInit) Call("CancelLocalNoti", {id});
}

void LocalPush::DeleteAllNotification() {
  if (!isInit) return;
  Call("DeleteNotiBar");
  for (const int id : *ID) DeleteNotification(id);
  ID->clear();
}

void LocalPush::CheckLocalPushOpend() {
  if (GetSettings().IsAndroid()) Call("ResumeEvent");
}

std::string GetLocalNotiPushID(int id) {
  for (const auto& [first, last, name, dayZero] : kNamedIds) {
    if (id >= first && id <= last) return dayZero ? fmt::format("{}{:02}", name, id - *dayZero) : std::string(name);
  }
  return {};
}

}  // namespace trellway
