// The answers of every program's command line to --help and --version.
#pragma once

#include <string_view>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/version.h"

namespace trellway {

// Adds --version, the last option of the help, and parses the line. True when it asked for the help or the version,
// which then went to standard output; any other fault of the line is thrown as CLI11 throws it.
inline bool AnswersHelpOrVersion(CLI::App& line, int argc, const char* const* argv, std::string_view program) {
  bool version = false;
  line.add_flag("--version", version, "Print the version and the build, and exit");
  try {
    line.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", line.help());
    return true;
  }
  if (version) fmt::print("{}\n", VersionLine(program));
  return version;
}

}  // namespace trellway
