// Two facades over the engine's log, for a developer's passing notes.
#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/diagnostics/log.h"
#include "engine/math.h"

namespace trellway {

// One colour for each developer.
struct DebugColor {
  static void LogJC(std::string_view message) { LogInfo("<color=green>{}</color>", message); }
  static void LogAR(std::string_view message) { LogInfo("<color=blue>{}</color>", message); }
  static void LogCJE(std::string_view message) { LogInfo("<color=purple>{}</color>", message); }
};

struct Debug {
  static void Log(std::string_view message) { WriteLog(LogLevel::Info, message); }
  static void LogWarning(std::string_view message) { WriteLog(LogLevel::Warning, message); }
  static void LogError(std::string_view message) { WriteLog(LogLevel::Error, message); }

  template <class... Args>
  static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    Log(fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
    LogWarning(fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
    LogError(fmt::format(format, std::forward<Args>(args)...));
  }

  // There is no scene view to draw in or to halt, so these go to the log as well.
  static void DrawLine(const Vec3& from, const Vec3& to) {
    LogDebug("line from ({}, {}) to ({}, {})", from.x, from.y, to.x, to.y);
  }
  static void DrawRay(const Vec3& from, const Vec3& direction) { DrawLine(from, from + direction); }
  static void Break() { LogDebug("break"); }

  static void Assert(bool condition) {
    if (!condition) throw std::logic_error("assertion failed");
  }
  static void Assert(bool /*condition*/, std::string_view /*message*/) {}

#ifdef NDEBUG
  static constexpr bool isDebugBuild = false;
#else
  static constexpr bool isDebugBuild = true;
#endif
};

}  // namespace trellway
