// The bridge to the device's local notifications.
#pragma once

#include <string>
#include <vector>

#include "engine/per_run.h"

namespace trellway {

// All but CheckLocalPushOpend do nothing before Init_Notification.
class LocalPush {
 public:
  static void Init_Notification() { isInit = true; }
  // An id is scheduled once, until DeleteAllNotification.
  static void SetNotification(int id, const std::string& ticker, const std::string& title, const std::string& body,
                              int second);
  static void DeleteNotification(int id);
  static void DeleteAllNotification();
  static void CheckLocalPushOpend();

 private:
  static inline PerRun<bool> isInit;
  static inline PerRun<std::vector<int>> ID;
};

// What analytics call a notification; empty for an id that has no name.
std::string GetLocalNotiPushID(int id);

}  // namespace trellway
