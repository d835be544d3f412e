/*
 * Turns the command line into GameOptions, or into nothing when help or the version was printed.
 * Most options are first read as plain text, where an empty string means that the option was not
 * given, and are then checked and converted one by one. A value that fails its check throws
 * std::runtime_error with a message that names the option or the settings file it came from. The
 * settings file is loaded before the options that override parts of it.
 */
#include "app/game_options.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/command_line.h"
#include "services/global_setting.h"

namespace trellway {
namespace {

// The first equals sign splits the text, so "a=b=c" gives the key "a" and the text "b=c". An empty
// key is refused, but an empty value is kept as empty text.
std::pair<std::string, Preferences::Value> ParsePref(const std::string& assignment) {
  const std::size_t equals = assignment.find('=');
  if (equals == 0 || equals == std::string::npos) throw std::runtime_error("--pref takes KEY=VALUE, not " + assignment);
  const std::string key = assignment.substr(0, equals);
  const std::string text = assignment.substr(equals + 1);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // A value becomes an int only if the whole of it parses and fits: "5" is the number 5 and "007"
  // is 7, while "5a", "+5" and "99999999999" stay text.
  if (error == std::errc() && end == text.data() + text.size()) return {key, number};
  return {key, text};
}

// The years that the save's dates can be written in, less one at each end for the zones and the timers that a run
// adds to its start.
constexpr int kFirstStartYear = 2;
constexpr int kLastStartYear = 9998;

std::uint64_t ParseSeed(const std::string& text) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  // The end check refuses trailing characters, as in "12abc". A minus sign does not parse for an
  // unsigned type, and a number above the maximum reports an error instead of wrapping round.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw std::runtime_error(fmt::format("--seed takes a whole number from 0 to {}, not {}",
                                         std::numeric_limits<std::uint64_t>::max(), text));
  }
  return seed;
}

DateTime ParseStart(const std::string& text) {
  const auto moment = ParseIso8601(text);
  if (!moment) throw std::runtime_error("--now takes a date such as 2026-10-31T18:00:00Z, not " + text);
  // The year is taken from the parsed moment, not from the text, so an offset that carries the
  // date over New Year counts.
  const int year = PartsOf(*moment).year;
  if (year < kFirstStartYear || year > kLastStartYear) {
    throw std::runtime_error(
        fmt::format("--now takes a date from the year {:04} to {}, which the save can hold, not {}", kFirstStartYear,
                    kLastStartYear, text));
  }
  return *moment;
}

// The second argument says where the code came from, so that the message points at the option or
// at the settings file.
void CheckLanguage(const std::string& code, std::string_view given) {
  if (GlobalSetting::LanguageOfCode(code) != SystemLanguage::Unknown) return;
  throw std::runtime_error(
      fmt::format("{} \"{}\" is none of the game's languages: {}", given, code, GlobalSetting::KnownLanguageCodes()));
}

}  // namespace

std::optional<GameOptions> ParseCommandLine(Program program, int argc, const char* const* argv) {
  GameOptions options;
  std::string dataDir;
  std::string seed;
  std::string settingsFile;
  std::string language;
  std::string now;
  std::string zone;
  std::vector<std::string> prefs;

  // The parser keeps references to the variables bound below, so they must stay alive until it has
  // run.
  CLI::App line(program == Program::Game
                    ? "Trellway, a match-3 puzzle game."
                    : "Trellway with no window: one command a line in, one JSON object a line out.");
  line.add_flag("--editor", options.editor, "Open the level editor");
  // Giving both flags is a parse error, so editor and testTool are not both set from here.
  line.add_flag("--test-tool", options.testTool, "Open the settings of the level test tool")->excludes("--editor");
  line.add_option("--server", options.server, "The game server; by default a local one runs inside the game")
      ->type_name("URL|off");
  line.add_option("--data-dir", dataDir, "The folder of the save, the caches and the local server")->type_name("DIR");
  line.add_option("--settings", settingsFile, "A JSON file of hosts, keys and ids")->type_name("FILE");
  line.add_option("--lang", language, "The language, such as de or zh_TW")->type_name("CODE");
  line.add_option("--seed", seed, "The seed of all chance")->type_name("N");
  line.add_option("--now", now, "The date and time to start at, such as 2026-10-31T18:00:00Z")->type_name("ISO8601");
  line.add_option("--zone", zone, "The local time zone as an offset from UTC, such as +09:00")->type_name("OFFSET");
  // The windowed game does not know this option, and its list of preferences stays empty.
  if (program == Program::Driver) {
    line.add_option("--pref", prefs, "A value to put into the save first; digits make an int")->type_name("KEY=VALUE");
  }
  // The bound variables have their values only after this call, so every check on them comes below
  // it.
  if (AnswersHelpOrVersion(line, argc, argv, program == Program::Game ? "trellway" : "trellway-drive")) {
    return std::nullopt;
  }

  if (!options.server.empty() && options.server != GameOptions::kNoServer && !IsGameServerUrl(options.server)) {
    throw std::runtime_error(
        "--server takes \"off\", an https address, or an http one on this machine's loopback, not " + options.server);
  }
  if (!seed.empty()) options.seed = ParseSeed(seed);
  // Loading replaces the whole settings object. The folder and the language from the command line
  // must therefore come later, or they would be lost.
  if (!settingsFile.empty()) options.settings = LoadSettings(settingsFile);
  if (!dataDir.empty()) options.settings.dataDir = dataDir;
  if (!language.empty()) {
    CheckLanguage(language, "--lang");
    options.settings.language = language;
  } else if (!options.settings.language.empty()) {
    // A language from the settings file gets the same check, but only when --lang has not replaced
    // it.
    CheckLanguage(options.settings.language, fmt::format("settings file {}: \"language\"", settingsFile));
  }
  if (!now.empty()) options.now = ParseStart(now);
  if (!zone.empty()) {
    options.zone = ParseZoneOffset(zone);
    if (!options.zone) {
      throw std::runtime_error("--zone takes an offset from -12:00 to +14:00, such as +09:00 or -05:30, not " + zone);
    }
  }
  // The order given is kept, and GameApp writes the values in that order.
  for (const std::string& assignment : prefs) options.prefs.push_back(ParsePref(assignment));
  return options;
}

}  // namespace trellway
