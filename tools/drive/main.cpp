// trellway-drive: the whole game with no window, driven by commands on standard input.
#include <cstdlib>
#include <iostream>
#include <string>

#include "drive/commands.h"
#include "drive/driver.h"
#include "engine/diagnostics/failure.h"
#include "engine/diagnostics/log.h"

namespace trellway {
namespace {

// Each command runs to its end before the next line is read, and blank lines get no reply.
void Run(const GameOptions& options) {
  Driver driver(options);
  for (std::string line; std::getline(std::cin, line);) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // Flushed after each reply, so a program at the other end of a pipe can read the answer before
    // it sends its next command.
    std::cout << RunCommand(driver, line) << '\n' << std::flush;
  }
}

}  // namespace
}  // namespace trellway

int main(int argc, char** argv) {
  try {
    // With no options nothing runs, and the failure count alone decides the exit code.
    if (const auto options = trellway::ParseCommandLine(trellway::Program::Driver, argc, argv)) trellway::Run(*options);
    return trellway::FailureCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "trellway-drive: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
