/*
 * Takes one Trial through the script for its kind and turns whatever that throws into the report's
 * fault.
 */
#include "soak/soak.h"

#include <algorithm>

#include <fmt/core.h>

#include "soak/trial.h"

namespace trellway {

SoakReport Soak(const SoakRun& run) {
  SoakReport report;
  Trial trial(run, report.transcript);
  try {
    IsBotKind(run.kind) ? PlayLevels(trial) : Roam(trial);
    // Inside the try, because quitting throws too if the game counted failures.
    trial.Quit();
  } catch (const std::exception& error) {
    report.fault = error.what();
    if (!run.shot.empty()) trial.Shot(run.shot);
  }
  return report;
}

SoakReport SoakTwice(const SoakRun& run) {
  SoakReport report = Soak(run);
  if (report.fault) return report;
  const std::vector<std::string> again = Soak(run).transcript;
  // The comparison stops where the shorter transcript ends, so both ends are tested to catch a run
  // that merely breaks off early.
  const auto [first, second] = std::ranges::mismatch(report.transcript, again);
  if (first != report.transcript.end() || second != again.end()) {
    report.fault = fmt::format("a second run differs:\n{}\n{}", first != report.transcript.end() ? *first : "(the end)",
                               second != again.end() ? *second : "(the end)");
  }
  return report;
}

}  // namespace trellway
