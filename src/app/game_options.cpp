#include "app/game_options.h"

#include <charconv>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace trellway {
namespace {

std::pair<std::string, Preferences::Value> ParsePref(const std::string& assignment) {
  const std::size_t equals = assignment.find('=');
  if (equals == 0 || equals == std::string::npos) throw std::runtime_error("--pref takes KEY=VALUE, not " + assignment);
  const std::string key = assignment.substr(0, equals);
  const std::string text = assignment.substr(equals + 1);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc() && end == text.data() + text.size()) return {key, number};
  return {key, text};
}

bool IsServerChoice(const std::string& server) {
  return server.empty() || server == GameOptions::kNoServer || server.starts_with("http://") ||
         server.starts_with("https://");
}

}  // namespace

std::optional<GameOptions> ParseCommandLine(Program program, int argc, const char* const* argv) {
  GameOptions options;
  std::string dataDir;
  std::string settingsFile;
  std::string language;
  std::string now;
  std::string zone;
  std::vector<std::string> prefs;

  CLI::App line(program == Program::Game
                    ? "Trellway, a match-3 puzzle game."
                    : "Trellway with no window: one command a line in, one JSON object a line out.");
  line.add_flag("--editor", options.editor, "Open the level editor");
  line.add_flag("--test-tool", options.testTool, "Open the settings of the level test tool")->excludes("--editor");
  line.add_option("--server", options.server, "The game server; by default a local one runs inside the game")
      ->type_name("URL|off");
  line.add_option("--data-dir", dataDir, "The folder of the save, the caches and the local server")->type_name("DIR");
  line.add_option("--settings", settingsFile, "A JSON file of hosts, keys and ids")->type_name("FILE");
  line.add_option("--lang", language, "The language, such as de or zh_TW")->type_name("CODE");
  line.add_option("--seed", options.seed, "The seed of all chance")->type_name("N");
  line.add_option("--now", now, "The date and time to start at, such as 2026-10-31T18:00:00Z")->type_name("ISO8601");
  line.add_option("--zone", zone, "The local time zone as an offset from UTC, such as +09:00")->type_name("OFFSET");
  if (program == Program::Driver) {
    line.add_option("--pref", prefs, "A value to put into the save first; digits make an int")->type_name("KEY=VALUE");
  }
  try {
    line.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", line.help());
    return std::nullopt;
  }

  if (!IsServerChoice(options.server)) {
    throw std::runtime_error("--server takes an http or https address or \"off\", not " + options.server);
  }
  if (!settingsFile.empty()) options.settings = LoadSettings(settingsFile);
  if (!dataDir.empty()) options.settings.dataDir = dataDir;
  if (!language.empty()) options.settings.language = language;
  if (!now.empty()) {
    options.now = ParseIso8601(now);
    if (!options.now) throw std::runtime_error("--now takes a date such as 2026-10-31T18:00:00Z, not " + now);
  }
  if (!zone.empty()) {
    options.zone = ParseZoneOffset(zone);
    if (!options.zone) throw std::runtime_error("--zone takes an offset such as +09:00 or -05:30, not " + zone);
  }
  for (const std::string& assignment : prefs) options.prefs.push_back(ParsePref(assignment));
  return options;
}

}  // namespace trellway
