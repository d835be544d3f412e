// trellway-server: the local game server as a program of its own.
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/command_line.h"
#include "platform/files.h"
#include "server/local_server.h"

namespace trellway {
namespace {

constexpr int kLastPort = 65535;
// The family-policy answers that a player can be given: ask the age, or ask it from the second launch on.
constexpr int kAsksAge = 1;
constexpr int kAsksAgeFromSecondLaunch = 3;

void ServeUntilSignalled(LocalServer& server) {
  // Blocked before the server's threads exist, so that only the wait below receives them.
  sigset_t quitSignals;
  sigemptyset(&quitSignals);
  sigaddset(&quitSignals, SIGINT);
  sigaddset(&quitSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &quitSignals, nullptr);

  server.Start();
  fmt::print("Listening on {}\n", server.Url());
  std::fflush(stdout);
  int received = 0;
  sigwait(&quitSignals, &received);
}

int Run(int argc, char** argv) {
  const std::filesystem::path assetDir = DefaultAssetDir();
  LocalServerOptions options{.dataDir = DefaultDataDir(), .seedDir = assetDir / "seed"};
  std::filesystem::path exportDir;

  CLI::App commandLine("Trellway's game server, for this machine only.");
  commandLine.add_option("--port", options.port, "The loopback port; a free one by default")
      ->type_name("N")
      ->check(CLI::Range(0, kLastPort));
  commandLine.add_option("--data-dir", options.dataDir, "The folder of the server's database")->type_name("DIR");
  commandLine.add_flag("--allow-edit", options.allowEdit, "Accept the level editor's saves");
  commandLine.add_option("--age-gate", options.ageGate, "1 asks players their age, 3 from their second launch on")
      ->type_name("N")
      ->check(CLI::IsMember({kAsksAge, kAsksAgeFromSecondLaunch}));
  commandLine
      .add_option("--export", exportDir, "Write the tables and levels to this folder as readable JSON, and exit")
      ->type_name("DIR");
  // Any other fault of the line is one line on standard error, as the game's.
  if (AnswersHelpOrVersion(commandLine, argc, argv, "trellway-server")) return EXIT_SUCCESS;
  EnsureReadableFolder(assetDir);

  LocalServer server(options);
  if (exportDir.empty()) {
    ServeUntilSignalled(server);
  } else {
    server.Export(exportDir);
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace trellway

int main(int argc, char** argv) {
  try {
    return trellway::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "trellway-server: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
