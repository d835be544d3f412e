// GameOptions: what the command line says about a run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/date_time.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace trellway {

struct GameOptions {
  static constexpr const char* kNoServer = "off";

  // The settings file, with the command line's own values over it.
  Settings settings;
  bool editor = false;
  bool testTool = false;  // Opens the level test tool's settings instead of the game.
  // An address or kNoServer. Empty: the one in the settings, or else the local server inside this process.
  std::string server;
  std::optional<std::uint64_t> seed;
  // The UTC moment at which the run begins.
  std::optional<DateTime> now;
  // Local time minus UTC, in place of the system's zone. A run with no window is in UTC without it.
  std::optional<TimeSpan> zone;
  // Written into the save before the game starts.
  std::vector<std::pair<std::string, Preferences::Value>> prefs;
};

enum class Program { Game, Driver };

// None when the help or the version was asked for and printed. Throws std::runtime_error with one clear line.
std::optional<GameOptions> ParseCommandLine(Program program, int argc, const char* const* argv);

}  // namespace trellway
